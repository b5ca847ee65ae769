#pragma once

#include <string>
#include <utility>
#include <vector>

#include "bake/model/Model.h"
#include "bake/model/RecipeLine.h"

namespace bake {

/// Builds a prop, a small creature or a piece of scenery from parts, one a line (the parts are listed in PropParts.h):
///
///     ball size=0.6 colour=#3a3f4a
///     spikes count=12 radius=0.6 length=0.3 colour=#c9ced6 at=0,0.1,0
///     gem radius=0.2 colour=#ff5fa2 glow=true turn=0,20,0
///     outline width=0.03
///     motion name=Swim seconds=1.2 sway=8 bob=0.05 pulse=0.05 wag=25 spin=0
///     seats name=Trophy count=5 from=0,0,-1 to=0,0,0.5
///
/// Every part takes `at`, `turn` (degrees), `scale`, `colour` (else its own colours, or white), `ink` (the width of its
/// outline, 0 for none), `facets=true` for flat shading, `glow=true` to shine unlit, and `wag=true` to swing with the
/// tail joint of a `motion`. Without a `motion` line the prop is rigid; with one it has the joints Root and Tail and a
/// looping clip that sways, bobs, pulses, wags the tail and spins. A `seats` line adds joints named `<name>1` to
/// `<name><count>`, evenly from `from` to `to`, where the game hangs things on the prop (a harpoon's trophies); they
/// stand still under the root.
class PropRecipe {
public:
    /// Whether the recipe's first line names a part of a prop rather than of a fish or scenery.
    static bool describes(const RecipeLine& recipe);

    explicit PropRecipe(const RecipeLine& recipe);

    Model build() const;

private:
    struct Motion {
        std::string name = "Swim";
        float seconds = 1;
        float sway = 0, bob = 0, pulse = 0, wag = 0, spin = 0;
    };

    Mesh part(const RecipeLine& line) const;
    void addMotion(Model& model) const;

    const RecipeLine& recipe_;
    float ink_ = 0.03f;
    const RecipeLine* motionLine_ = nullptr;
    const RecipeLine* seatsLine_ = nullptr;
    /// Where things are carried: joints that hang off the root and never move.
    std::vector<std::pair<std::string, glm::vec3>> seats_;
    Motion motion_;
};

}  // namespace bake
