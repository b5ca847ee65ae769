/*
 * Tests props, built from simple parts, and the extra clips that a recipe can add to a fish.
 * Faulty recipes go through the whole bake, since the file and line in the message matter there;
 * sound ones are built in memory, so that joints, vertices and clip poses can be examined
 * directly. Clips are posed by a fraction of their length, from 0 to 1, and not by seconds.
 */
#include <gmock/gmock.h>
#include <tiny_gltf.h>

#include "bake/Bake.h"
#include "bake/model/ExtraClips.h"
#include "bake/model/FishRecipe.h"
#include "bake/model/PropRecipe.h"
#include "support/TempFolder.h"

namespace bake {
namespace {

using testing::ElementsAre;

std::vector<std::string> bakeRecipe(const TempFolder& folder, const std::string& recipe) {
    writeFile(folder / "content/models/Test/a.model", recipe);
    return Bake(folder.path(), folder / "build").runOnly(StageOrder::Fish).errors;
}

Model buildProp(const std::string& recipe) {
    const RecipeLine lines = RecipeLine::parse(recipe, "a.model");
    return PropRecipe(lines).build();
}

// Split separates the clip lines from those that shape the fish. The fish is built first, because
// each extra clip starts from one the model already has.
Model buildFishWithClips(const std::string& recipe) {
    const auto [shape, clips] = ExtraClips::split(recipe);
    const RecipeLine fish = RecipeLine::parse(shape, "a.model");
    Model model = FishRecipe(fish).build();
    ExtraClips(RecipeLine::parse(clips, "a.model")).addTo(model);
    return model;
}

// The result refers into the model, so the model must outlive it. A missing clip throws, since
// there would be nothing to refer to.
const Clip& clipNamed(const Model& model, std::string_view name) {
    const auto clip = std::ranges::find(model.clips, name, &Clip::name);
    if (clip == model.clips.end()) throw std::runtime_error("no clip " + std::string(name));
    return *clip;
}

TEST(PropRecipe, AFaultyRecipeFailsWithItsLineAndReason) {
    const TempFolder folder;
    const std::pair<std::string, std::string> cases[] = {
        {"ball size=0", "1: 'size' must be above 0"},
        {"ball\nwing", "2: unknown part 'wing'"},
        {"ball tint=#ffffff", "1: 'ball' has no key 'tint'"},
        {"rock sides=2", "1: 'sides' must be a whole number from 4 to 16"},
        {"gem\nstar outer=0.5 inner=0.7", "2: a star's 'inner' lies between 0 and 'outer'"},
        {"slab points=0,0,1,1", "1: 'points' needs at least 3 x,y pairs"},
        {"tube points=0,0,0,0.1,1,1", "1: 'points' needs at least two x,y,z,radius knots"},
        {"trail shape=cube",
         "1: a trail is of bubble, star, spark, heart, drop, diamond, ring, petal, flame, snowflake, note, bolt, coin "
         "or ribbon, not 'cube'"},
        {"ball colour=red", "1: 'red' is not a colour like #ff8800"},
        {"ball wag=true", "1: only a prop with a motion can wag"},
        {"ball\nmotion seconds=0", "2: a motion must last longer than 0 seconds"},
        {"ball\nmotion\nmotion", "3: a prop moves in one way only"},
        {"ball\nseats count=2", "2: seats need a 'name'"},
        {"harpoon kind=axe", "1: a harpoon is a spear, harpoon, trident, cane, coral, ice, fork or blade, not a 'axe'"},
        {"body\n\n\nclip Wrestle from=Bite action=1", "4: an eat or bite clip must end with the action 11 to 13"},
        {"body\nclip Attack from=Chew action=11", "2: the model has no clip 'Chew' to start from"},
        {"body\nclip Bite from=Swim", "2: the model has a clip 'Bite' already"},
        {"body\nclip Turn from=Idle bend=20 speed=2", "2: 'clip' has no key 'speed'"},
        {"floor\nclip Turn from=Idle", "2: the model has no clip 'Idle' to start from"},
    };
    for (const auto& [recipe, error] : cases) {
        EXPECT_THAT(bakeRecipe(folder, recipe), ElementsAre("content/models/Test/a.model:" + error)) << recipe;
    }
}

TEST(PropRecipe, IsRigidWithoutAMotionAndKeepsItsGlowApart) {
    const Model model = buildProp("ball colour=#ff0000\ngem at=0,1,0 glow=true\nbox size=0.2 ink=0");
    EXPECT_TRUE(model.joints.empty());
    EXPECT_TRUE(model.clips.empty());
    // Three parts give two primitives: the ball and the box share the first, and the glowing gem
    // has the second to itself.
    ASSERT_EQ(model.primitives.size(), 2u);
    EXPECT_EQ(model.primitives[1].material.look, "glow");
    EXPECT_TRUE(model.primitives[1].material.unlit);
    EXPECT_GT(model.primitives[1].mesh.bounds().low.y, 0.5f) << "the glowing gem stays where it was put";
    EXPECT_EQ(model.primitives[0].mesh.vertices.front().colour, glm::vec4(1, 0, 0, 1));
}

TEST(PropRecipe, SeatsStandEvenlyFromFirstToLastUnderTheRootOfARigidProp) {
    const Model model = buildProp("harpoon\nseats name=Trophy count=3 from=0,0,-1 to=0,0,0.5");
    // The root and three seats make four joints. Without seats a rigid prop has none, and the
    // seats bring no clip with them.
    ASSERT_EQ(model.joints.size(), 4u);
    EXPECT_EQ(model.joints[0].name, "Root");
    EXPECT_TRUE(model.clips.empty());
    // The seats divide the way from -1 to 0.5 into two equal steps of 0.75, with both ends
    // included: -1, -0.25 and 0.5.
    const std::pair<std::string, float> seats[] = {{"Trophy1", -1}, {"Trophy2", -0.25f}, {"Trophy3", 0.5f}};
    for (size_t i = 0; i < std::size(seats); ++i) {
        EXPECT_EQ(model.joints[i + 1].name, seats[i].first);
        EXPECT_EQ(model.joints[i + 1].parent, 0);
        EXPECT_FLOAT_EQ(model.joints[i + 1].position.z, seats[i].second);
    }
}

TEST(PropRecipe, AMotionWagsOnlyThePartsThatAskToWag) {
    const Model model = buildProp("ball\nslab points=0,0,1,1,1,-1 at=0,0,-1 wag=true\nmotion seconds=0.5 wag=30");
    ASSERT_EQ(model.clips.size(), 1u);
    EXPECT_EQ(model.clips[0].name, "Swim");
    EXPECT_TRUE(model.clips[0].loops);
    // The two moments are half a cycle apart, so the wag has swung to opposite sides. They are
    // fractions of the clip; as seconds they would be one whole turn of 0.5 s apart and show the
    // same pose.
    const Model early = model.posed("Swim", 0.44f);
    const Model late = model.posed("Swim", 0.94f);
    const std::vector<Vertex>& before = early.primitives[0].mesh.vertices;
    const std::vector<Vertex>& after = late.primitives[0].mesh.vertices;
    float farthest = 0;
    // Both poses come from one model, so the same index is the same vertex in each.
    for (size_t i = 0; i < before.size(); ++i) {
        farthest = std::max(farthest, glm::distance(before[i].position, after[i].position));
    }
    EXPECT_GT(farthest, 0.3f) << "the tail swings";
    // The ball is the first part, so its vertices come first; it did not ask to wag and must not
    // move.
    EXPECT_LT(glm::distance(before.front().position, after.front().position), 1e-4f)
        << "the ball stays still without sway or bob";
}

TEST(ExtraClips, CopyABiteIntoAnEatOrABiteThatEndsInItsAction) {
    const Model model = buildFishWithClips(
        "body\njaw\nclip Wrestle from=Bite seconds=0.6 action=12 shake=10\nclip Turn from=Idle bend=40 seconds=0.4");
    const Clip& wrestle = clipNamed(model, "Wrestle");
    EXPECT_EQ(wrestle.finishAction, 12);
    EXPECT_FALSE(wrestle.loops);
    EXPECT_FLOAT_EQ(wrestle.seconds, 0.6f);
    const Clip& bite = clipNamed(model, "Bite");
    // The index follows the skeleton's order, in which Root is 0, Head 1 and Jaw 2.
    const int jaw = 2;
    EXPECT_FLOAT_EQ(wrestle.pose(jaw, 0.5f).degrees.x, bite.pose(jaw, 0.5f).degrees.x) << "the jaw opens as in a bite";
    // The shake turns the root, joint 0. It is compared a quarter of the way in, away from the
    // start and the middle, where a swing may pass through zero.
    EXPECT_NE(wrestle.pose(0, 0.25f).degrees.y, bite.pose(0, 0.25f).degrees.y) << "and the body shakes";

    const Clip& turn = clipNamed(model, "Turn");
    const Clip& idle = clipNamed(model, "Idle");
    // These are the three tail joints. The bend is measured against Idle at the same moment, as
    // Idle may move the tail itself; at the end the difference must be gone, or the loop would
    // jump on starting again.
    for (const int tail : {3, 4, 5}) {
        EXPECT_GT(turn.pose(tail, 0.5f).degrees.y - idle.pose(tail, 0.5f).degrees.y, 5) << "the tail curls one way";
        EXPECT_NEAR(turn.pose(tail, 1).degrees.y, idle.pose(tail, 1).degrees.y, 1e-3f) << "and comes back";
    }
    EXPECT_TRUE(turn.loops) << "a copy of a loop loops";
}

}  // namespace
}  // namespace bake
