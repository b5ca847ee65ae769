/*
 * Bakes the project's fish stage once into a temporary folder and checks the binary glTF models it
 * writes. The folder and the bake's errors are static and shared, so each test first asserts that
 * there were no errors. One test walks the baked files, finds the kind of each by its name and
 * checks triangles, joints, clips and clip events. The other goes from the data tables to the
 * files and asks whether the models they call for exist. Paths such as "." and "content/tables"
 * are relative, so the tests must run from the project's root.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <tiny_gltf.h>

#include <nlohmann/json.hpp>

#include "bake/Bake.h"
#include "support/TempFolder.h"

namespace bake {
namespace {

/// What every shipped model of a kind must have: a name prefix, the most triangles it may cost, the clips the game
/// plays on it and the joints it carries things at. Every row must match at least one model.
struct Kind {
    // Compared with the model's path below resources/Models, with forward slashes and without the
    // extension.
    std::string prefix;
    size_t mostTriangles;
    std::vector<std::string> clips;
    std::vector<std::string> joints = {};
};

/// The bosses that play as rivals wear adornments and carry harpoons and trophies like any fish.
const std::vector<std::string> rivalSeats{"HeadSeat", "PendantSeat", "Harpoon1", "Harpoon2", "Harpoon3", "Mouth"};

// The order matters, because kindOf takes the first row whose prefix fits. A narrower prefix must
// stand before the wider one that contains it: with "Prey/" first, a "Prey/School" model would get
// 200 triangles instead of 100, and the "Prey/School" row would match nothing and fail the last
// check of the first test.
const std::vector<Kind> kinds{
    {"Prey/School", 100, {"Swim"}},
    {"Prey/", 200, {"Swim"}},
    {"Creatures/Shark", 1000, {"Swim", "Wrestle"}},
    {"Creatures/SurvivalBoss", 1000, {"Swim", "Wrestle"}},
    {"Creatures/Boss", 1000, {"Swim", "Attack", "Wrestle"}},
    {"Creatures/CarnivalBoss", 1000, {"Swim", "Attack", "Wrestle", "Turn"}, rivalSeats},
    {"Creatures/HarpoonBoss", 1000, {"Swim", "Attack", "Wrestle", "Turn"}, rivalSeats},
    {"Creatures/GemFish", 1000, {"Swim"}},
    {"Props/", 500, {"Swim"}},
    {"Harpoons/Harpoon_", 400, {}, {"Trophy1", "Trophy2", "Trophy3", "Trophy4", "Trophy5"}},
    {"Harpoons/", 400, {}},
    {"Adorn/Trailing/", 400, {"Swim"}},
    {"Adorn/", 400, {}},
    {"Scenery/", 1000, {}},
};

const Kind* kindOf(const std::string& name) {
    for (const Kind& kind : kinds) {
        if (name.starts_with(kind.prefix)) return &kind;
    }
    // A model that fits no row is not an error; the test skips it.
    return nullptr;
}

class SeaModelsTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // Held by pointer so that the folder is made when the suite starts and removed when it
        // ends, rather than with each test. Baking per test would repeat the same work.
        baked = new TempFolder;
        errors = Bake(".", baked->path()).runOnly(StageOrder::Fish).errors;
    }
    static void TearDownTestSuite() { delete baked; }

    static tinygltf::Model read(const std::string& name) {
        tinygltf::Model model;
        std::string error, warning;
        tinygltf::TinyGLTF loader;
        // The tests look at meshes, skins and clips alone, so this loader accepts each image
        // without decoding it.
        loader.SetImageLoader([](tinygltf::Image*, int, std::string*, std::string*, int, int, const unsigned char*, int,
                                 void*) { return true; },
                              nullptr);
        // EXPECT and not ASSERT, because an ASSERT macro returns without a value and cannot stand
        // in a function that returns a model.
        EXPECT_TRUE(loader.LoadBinaryFromFile(&model, &error, &warning, file(name).string())) << error;
        return model;
    }
    static std::filesystem::path file(const std::string& name) { return *baked / "resources/Models" / (name + ".glb"); }

    static inline TempFolder* baked = nullptr;
    static inline std::vector<std::string> errors;
};

TEST_F(SeaModelsTest, EveryModelHasTheClipsAndEventsItsKindNeedsWithinItsBudget) {
    ASSERT_THAT(errors, testing::IsEmpty());
    std::map<std::string, int> matches;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(*baked / "resources/Models")) {
        if (entry.path().extension() != ".glb") continue;
        // Gives the form that the prefixes and file() use: a file Prey/School1.glb below the
        // models folder becomes "Prey/School1".
        std::string name = std::filesystem::relative(entry.path(), *baked / "resources/Models").replace_extension();
        const Kind* kind = kindOf(name);
        if (!kind) continue;
        SCOPED_TRACE(name);
        ++matches[kind->prefix];
        const tinygltf::Model model = read(name);
        size_t triangles = 0;
        // Three indices make a triangle, so an index accessor with a count of 300 adds 100. Just
        // the first mesh is counted, and at() throws if the model has no mesh or a part has no
        // indices.
        for (const tinygltf::Primitive& part : model.meshes.at(0).primitives)
            triangles += model.accessors.at(part.indices).count / 3;
        EXPECT_LE(triangles, kind->mostTriangles);

        std::set<std::string> joints;
        // A skin lists its joints as node indices, so the names come from the nodes. The names of
        // all skins go into one set; it doesn't matter which skin holds a needed joint.
        for (const tinygltf::Skin& skin : model.skins) {
            for (const int joint : skin.joints) joints.insert(model.nodes.at(size_t(joint)).name);
        }
        for (const std::string& needed : kind->joints) {
            EXPECT_TRUE(joints.contains(needed)) << needed;
        }

        std::map<std::string, const tinygltf::Animation*> clips;
        // The pointers lead into the model, which stays unchanged until the end of this pass. If
        // two clips share a name, the later one is kept.
        for (const tinygltf::Animation& clip : model.animations) clips[clip.name] = &clip;
        for (const std::string& needed : kind->clips) {
            EXPECT_TRUE(clips.contains(needed)) << needed;
        }
        if (clips.contains("Swim")) {
            // Looping is marked by the absence of the key: a swim must carry no "loop" at all,
            // while the clips below must carry it as false.
            EXPECT_FALSE(clips["Swim"]->extras.Has("loop")) << "a swim loops";
        }
        for (const char* eatOrBite : {"Attack", "Wrestle"}) {
            // Whether the kind needs this clip was checked above; here a clip that is present must
            // be right, even if its kind doesn't ask for it.
            if (!clips.contains(eatOrBite)) continue;
            const tinygltf::Value& events = clips[eatOrBite]->extras.Get("events");
            // An ASSERT, since the lines below read the first event. A failure ends the whole
            // test, so the remaining models go unchecked in that run.
            ASSERT_EQ(events.ArrayLen(), 1u) << eatOrBite;
            EXPECT_EQ(events.Get(0).Get("name").Get<std::string>(), "finishAction");
            EXPECT_THAT(events.Get(0).Get("value").GetNumberAsInt(), testing::AllOf(testing::Ge(11), testing::Le(13)))
                << eatOrBite << " must hand the creature back its bite";
            EXPECT_FALSE(clips[eatOrBite]->extras.Get("loop").Get<bool>()) << eatOrBite;
        }
    }
    for (const Kind& kind : kinds) {
        // A prefix that was not counted reads as 0 here and fails, so a renamed folder can't
        // quietly turn a row into one that checks nothing.
        EXPECT_GE(matches[kind.prefix], 1) << "no model is a " << kind.prefix;
    }
}

TEST_F(SeaModelsTest, EveryHarpoonHasItsThreeLevelsAndEveryAdornmentItsModel) {
    ASSERT_THAT(errors, testing::IsEmpty());
    const auto rows = [](const std::string& table) {
        // The array is returned by value, so the loops below can range over the result after the
        // parsed document is gone.
        return nlohmann::json::parse(readFile("content/tables/" + table + ".json"))["dataArray"];
    };
    int harpoons = 0;
    for (const auto& row : rows("DHorn")) {
        // A row with id 4 needs Harpoon_4_1, Harpoon_4_2 and Harpoon_4_3.
        for (int level = 1; level <= 3; ++level) {
            const std::string name = fmt::format("Harpoons/Harpoon_{}_{}", row["id"].get<int>(), level);
            EXPECT_TRUE(std::filesystem::exists(file(name))) << name;
            ++harpoons;
        }
    }
    // At three levels each, 21 means at least seven rows. Without this an empty table would pass.
    EXPECT_GE(harpoons, 21);
    // The folder for each type of adornment that has a model. Rows of other types are skipped
    // below.
    const std::map<int, std::string> worn{{1, "Headdress"}, {2, "Pendant"}, {3, "Trailing"}};
    for (const auto& row : rows("DAdorn")) {
        const int type = row["type"];
        if (!worn.contains(type)) continue;
        const std::string name = fmt::format("Adorn/{}/{}", worn.at(type), row["toDataId"].get<int>());
        EXPECT_TRUE(std::filesystem::exists(file(name))) << name;
    }
    for (int trophy = 1; trophy <= 3; ++trophy) {
        EXPECT_TRUE(std::filesystem::exists(file(fmt::format("Harpoons/FishHead_{}", trophy))));
    }
}

}  // namespace
}  // namespace bake
