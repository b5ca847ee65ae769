#pragma once

#include "bake/model/Model.h"
#include "bake/model/RecipeLine.h"

namespace bake {

/// Builds a skinned, animated fish from a short recipe, one part a line; every line but `body` may be left out:
///
///     body length=2 height=1 width=0.7 profile=0.1,0.7,1,0.9,0.5 sides=10 rings=10
///     palette back=#ff8a3d belly=#ffe2b0 fin=#ff5a5a eye=#ffffff pupil=#0b2a4a mouth=#7a1f3d
///     pattern stripes count=3 width=0.06 colour=#ffffff       (or `pattern spots count=5 size=0.1`, of the height)
///     tail size=0.7 fork=0.5
///     fin top at=0.55 size=0.45                                (top, bottom or side; `at` runs tail 0 to nose 1)
///     jaw size=0.3 open=35 teeth=4
///     eyes at=0.78 height=0.15 size=0.16 shine=true
///     sword length=0.5 thickness=0.12 colour=#ffe2b0         (a swordfish's bill, out of the nose)
///     lure length=0.6 size=0.12 colour=#fff27a                (an angler's glowing bait, over the head)
///     outline width=0.035
///     swim seconds=0.8 sway=22
///     bite seconds=0.45
///
/// The fish faces +z with its back up. Its clips are "Swim" and "Idle", which loop, and "Bite", which plays once and
/// raises `finishAction` 1 at its end. Its joints run Root, Head, Jaw and three down the tail.
class FishRecipe {
public:
    explicit FishRecipe(const RecipeLine& recipe);

    Model build() const;

private:
    struct Palette {
        glm::vec4 back, belly, fin, eye, pupil, mouth;
    };

    void readBody(const RecipeLine& line);
    float radiusAt(float along) const;
    float zAt(float along) const { return (along - 0.5f) * length_; }
    Binding bindingAt(float z) const;

    Mesh body() const;
    Mesh tail(const RecipeLine& line) const;
    Mesh fin(const RecipeLine& line) const;
    Mesh jaw(const RecipeLine& line) const;
    Mesh eyes(const RecipeLine& line) const;
    Mesh sword(const RecipeLine& line) const;
    glm::vec3 lureTip(const RecipeLine& line) const;
    Mesh lureStalk(const RecipeLine& line) const;
    Mesh lureBulb(const RecipeLine& line) const;
    void paintPattern(Bitmap& skin, const RecipeLine& line) const;
    void addClips(Model& model) const;

    const RecipeLine& recipe_;
    float length_ = 2;
    float height_ = 1;
    float width_ = 0.7f;
    std::vector<float> profile_;
    int sides_ = 10;
    int rings_ = 10;
    float outline_ = 0.035f;
    Palette palette_;
    float swimSeconds_ = 0.8f;
    float sway_ = 22;
    float biteSeconds_ = 0.45f;
    float jawOpen_ = 35;
    std::vector<float> jointZ_;
};

}  // namespace bake
