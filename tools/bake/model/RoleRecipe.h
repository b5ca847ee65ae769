#pragma once

#include <optional>

#include "bake/model/Model.h"
#include "bake/model/RecipeLine.h"

namespace bake {

/// A fish of the game, built on a FishRecipe, with the parts that give each kind its own silhouette and the skins
/// that dress it. Lines that a FishRecipe reads pass through to it; these are added:
///
///     role attack=0.45 wrestle=0.5 turn=0.45 kick=side   a playable fish: clips, seats and mouth (kick=up for whales)
///     bill length=1 width=0.08 lift=0 flat=1 saw=0        a sword, tusk or saw out of the nose
///     snout length=0.3 width=0.2                          a beak or a tube mouth
///     hammer width=1.6                                    a crest across the head, its eyes at the ends
///     wings span=2 at=0.55 size=0.6 flap=25              flapping wings or flippers (joints FinL and FinR)
///     spikes count=12 length=0.2 from=0.2 to=0.8 spread=1 colour=#...   spread 1 all round, small along the back
///     crest count=5 size=0.3 from=0.3 to=0.8 colour=#...  a row of blades along the back
///     horns count=2 length=0.4 colour=#...                on the brow, swept back
///     tentacles count=8 length=1.5 width=0.1 colour=#...  trailing from the back of the body
///     whiskers count=2 length=0.6 colour=#...             from the corners of the mouth
///     frills count=3 size=0.3 colour=#...                 feathery gills behind the head
///     flukes size=0.8                                     a tail lying flat, as a whale's
///     plates colour=#...                                  an armoured head
///     shell size=1 colour=#... rim=#...                   a domed shell on the back
///     brows tilt=20 colour=#...                           a fierce look over the eyes
///     bend tail=30 nose=0 stand=0                         curls the tail (and nose) down so many degrees, or up;
///                                                         stand tips the fish nose up by that many degrees
///     marks band|checks|cracks|stars|ribs|saddles|swirl count=4 width=0.05 colour=#...
///     extra crown|hat|tricorne|patch|bandana|flower|bow|key|bolts|crystals|gem|leaves colour=#...
///     card yaw=74 pitch=50                               turns the fish for its card, where a side view hides it
///
/// A recipe may list skins. Each `skin <n>` line's children replace the recipe's lines of the same word, or add to
/// them when the recipe has none, and `drop <word>...` takes the recipe's lines of those words away, so one recipe
/// makes every look of a fish.
///
/// A role's joints are Root, Head, Jaw, Tail1 to Tail3, FinL and FinR, then the seats it carries things at: HeadSeat,
/// PendantSeat, Harpoon1 to Harpoon3 and Mouth. Its clips are Swim and Idle, which loop; Attack (eat) and Wrestle
/// (bite), which raise `finishAction` 11 and 12 at their end; and Turn.
class RoleRecipe {
public:
    static constexpr int eatAction = 11;
    static constexpr int biteAction = 12;

    /// The skins the recipe lists, in order; none for a recipe without skins.
    static std::vector<int> skins(const RecipeLine& recipe);

    /// Skin 0 reads the recipe as it stands.
    RoleRecipe(const RecipeLine& recipe, int skin = 0);

    Model build() const;

    /// The fish as its card, icon and avatars show it: at rest, and those with a mouthful of teeth (three or more)
    /// with the jaw part open, so that the line grows fiercer from the fry to the monsters.
    Model pictured(const Model& model) const;

    /// The yaw and pitch the recipe asks its card to be drawn at, if it asks.
    std::optional<glm::vec2> cardTurn() const { return cardTurn_; }

private:
    struct Body {
        float length = 2, height = 1, width = 0.7f;
        std::vector<float> profile{0.1f, 0.7f, 1, 0.9f, 0.5f};
        float radiusAt(float along) const;
        float zAt(float along) const { return (along - 0.5f) * length; }
        /// Half the width and height of the body at a place along it.
        glm::vec2 halfAt(float along) const { return glm::vec2(width, height) * radiusAt(along) / 2.0f; }
    };

    void addPart(Model& model, const RecipeLine& line) const;
    void addSeats(Model& model) const;
    void addClips(Model& model) const;
    void paintMarks(Bitmap& skin, const RecipeLine& line) const;
    void bendBody(Model& model, const RecipeLine& line) const;
    Binding bindingAt(float z) const;

    Mesh bill(const RecipeLine& line) const;
    Mesh snout(const RecipeLine& line) const;
    Mesh hammer(const RecipeLine& line) const;
    Mesh wings(const RecipeLine& line) const;
    Mesh spikes(const RecipeLine& line) const;
    Mesh crest(const RecipeLine& line) const;
    Mesh horns(const RecipeLine& line) const;
    Mesh tentacles(const RecipeLine& line) const;
    Mesh whiskers(const RecipeLine& line) const;
    Mesh frills(const RecipeLine& line) const;
    Mesh flukes(const RecipeLine& line) const;
    Mesh plates(const RecipeLine& line) const;
    Mesh shell(const RecipeLine& line) const;
    Mesh brows(const RecipeLine& line) const;
    Mesh extra(const RecipeLine& line) const;

    /// Where the eyes sit, on the right side (+x).
    glm::vec3 eyeAt() const;
    float eyeSize() const;

    RecipeLine recipe_;
    std::vector<RecipeLine> fishLines_;
    std::vector<RecipeLine> ownLines_;
    Body body_;
    float outline_ = 0.035f;
    glm::vec4 fin_{1};
    glm::vec4 eye_{1};
    bool isRole_ = false;
    bool kicksUp_ = false;
    float attackSeconds_ = 0.45f, wrestleSeconds_ = 0.5f, turnSeconds_ = 0.45f;
    std::optional<glm::vec2> cardTurn_;
    float swimSeconds_ = 0.8f, sway_ = 22, flap_ = 25, jawOpen_ = 35;
    int teeth_ = 0;
};

}  // namespace bake
