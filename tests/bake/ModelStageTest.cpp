/*
 * Bakes one-line and many-line model recipes in a temporary project and checks either the exact
 * error texts or the binary glTF file that comes out. The file is read back with tinygltf, so
 * joints, clips, materials and extras are seen as a loader would see them. The last test bakes the
 * project's own models and limits their triangles.
 */
#include <gmock/gmock.h>
#include <tiny_gltf.h>

#include "bake/Bake.h"
#include "support/TempFolder.h"

namespace bake {
namespace {

using testing::ElementsAre;

/// Small enough that a school of forty, each drawn with its ink, stays within a frame's triangles.
constexpr size_t mostFishTriangles = 1000;

class ModelStageTest : public testing::Test {
protected:
    // Rewrites the same a.model on each call, so a test can try many recipes in turn. An empty
    // list means that the bake succeeded.
    std::vector<std::string> bakeRecipe(const std::string& recipe) {
        writeFile(folder / "content/models/Test/a.model", recipe);
        return Bake(folder.path(), folder / "build").runOnly(StageOrder::Fish).errors;
    }

    tinygltf::Model readModel(const std::filesystem::path& file) {
        tinygltf::Model model;
        std::string error, warning;
        tinygltf::TinyGLTF loader;
        // This loader accepts each image without decoding it. The images still appear in the model
        // and can be counted, but their pixels are not available to the tests.
        loader.SetImageLoader([](tinygltf::Image*, int, std::string*, std::string*, int, int, const unsigned char*, int,
                                 void*) { return true; },
                              nullptr);
        EXPECT_TRUE(loader.LoadBinaryFromFile(&model, &error, &warning, file.string())) << error;
        return model;
    }

    TempFolder folder;
};

TEST_F(ModelStageTest, AFaultyRecipeFailsWithItsLineAndReason) {
    const std::pair<std::string, std::string> cases[] = {
        {"palette back=#ff0000", " the recipe has no body"},
        {"body length=0", "1: a body needs a positive length, height and width"},
        {"body sides=3", "1: 'sides' must be a whole number from 5 to 24"},
        {"body\nantlers size=2", "2: unknown part 'antlers'"},
        {"body\nwings size=2", "2: wings need a role, whose joints flap them"},
        {"body\nfin back", "2: a fin is top, bottom or side, not 'back'"},
        {"body\n\npattern dots", "3: a pattern is stripes or spots, not 'dots'"},
        {"body\ntail size=1 colour=#ff0000", "2: 'tail' has no key 'colour'"},
        {"body\npalette back=orange", "2: 'orange' is not a colour like #ff8800"},
        {"body\njaw teeth=9", "2: 'teeth' must be a whole number from 0 to 8"},
        {"floor size=0", "1: a floor needs a positive size"},
        {"kelp\ntail", "2: scenery is a single line"},
        {"kelp sway=2", "1: 'kelp' has no key 'sway'"},
    };
    // Matching the whole list with ElementsAre also proves that one fault gives one error, with no
    // others following from it.
    for (const auto& [recipe, error] : cases) {
        EXPECT_THAT(bakeRecipe(recipe), ElementsAre("content/models/Test/a.model:" + error)) << recipe;
    }
}

TEST_F(ModelStageTest, AFishHasItsSkeletonItsClipsAndItsSkin) {
    ASSERT_THAT(bakeRecipe("body\npattern spots count=2\ntail\nfin top\njaw teeth=2\neyes\nsword\nlure\n"),
                testing::IsEmpty());
    const tinygltf::Model model = readModel(folder / "build/resources/Models/Test/a.glb");
    ASSERT_EQ(model.skins.size(), 1u);
    std::vector<std::string> joints;
    for (const int joint : model.skins[0].joints) joints.push_back(model.nodes[joint].name);
    // The order matters as well as the names: joints are addressed by index, which makes Jaw 2 and
    // the tail 3 to 5.
    EXPECT_THAT(joints, ElementsAre("Root", "Head", "Jaw", "Tail1", "Tail2", "Tail3"));

    // The map sorts by name, so the comparison below does not depend on the order of the clips in
    // the file.
    std::map<std::string, const tinygltf::Animation*> clips;
    for (const tinygltf::Animation& clip : model.animations) clips[clip.name] = &clip;
    ASSERT_THAT(clips, ElementsAre(testing::Key("Bite"), testing::Key("Idle"), testing::Key("Swim")));
    // Swim carries no loop value at all, while Bite carries an explicit false and an event,
    // finishAction, with the value 1.
    EXPECT_FALSE(clips["Swim"]->extras.Has("loop"));
    EXPECT_FALSE(clips["Bite"]->extras.Get("loop").Get<bool>());
    const tinygltf::Value& end = clips["Bite"]->extras.Get("events").Get(0);
    EXPECT_EQ(end.Get("name").Get<std::string>(), "finishAction");
    EXPECT_EQ(end.Get("value").GetNumberAsInt(), 1);
    EXPECT_EQ(model.images.size(), 1u);
    // Checked before the glow material is read at index 1, which would be out of range if the lure
    // had been merged into the skin.
    ASSERT_EQ(model.materials.size(), 2u) << "the skin, and the lure's glow";
    EXPECT_EQ(model.materials[1].extras.Get("look").Get<std::string>(), "glow");
}

TEST_F(ModelStageTest, SceneryIsRigidAndCarriesItsLook) {
    // The same checks run for a floor, whose material is one-sided, and for kelp, whose blades
    // must be visible from both sides.
    for (const auto& [recipe, look, doubleSided] :
         {std::tuple{"floor size=10", "floor", false}, {"kelp blades=2", "kelp", true}}) {
        ASSERT_THAT(bakeRecipe(recipe), testing::IsEmpty());
        const tinygltf::Model model = readModel(folder / "build/resources/Models/Test/a.glb");
        EXPECT_TRUE(model.skins.empty());
        EXPECT_TRUE(model.animations.empty());
        ASSERT_EQ(model.materials.size(), 1u);
        EXPECT_EQ(model.materials[0].extras.Get("look").Get<std::string>(), look);
        EXPECT_EQ(model.materials[0].doubleSided, doubleSided);
    }
}

TEST_F(ModelStageTest, ShippedModelsAreCheapEnoughToSchool) {
    // The project is the working directory, so this test has to be started from the project's
    // root. The temporary folder serves as the build folder itself, which is why the models are
    // found under resources and not under build/resources.
    ASSERT_THAT(Bake(".", folder.path()).runOnly(StageOrder::Fish).errors, testing::IsEmpty());
    int models = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder / "resources/Models")) {
        if (!file.is_regular_file()) continue;
        SCOPED_TRACE(file.path().string());
        ++models;
        size_t triangles = 0;
        const tinygltf::Model model = readModel(file.path());
        // Three indices make one triangle. The sum runs over all primitives of the first mesh,
        // because parts with a material of their own, such as a glow, are stored apart.
        for (const tinygltf::Primitive& part : model.meshes.at(0).primitives)
            triangles += model.accessors.at(part.indices).count / 3;
        EXPECT_LE(triangles, mostFishTriangles);
    }
    // Without this an empty folder would pass, as the loop would have nothing to check.
    EXPECT_GE(models, 1);
}

}  // namespace
}  // namespace bake
