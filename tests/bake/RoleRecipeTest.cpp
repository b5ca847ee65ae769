/*
 * Bakes fish recipes with roles and skins and checks everything that follows from them: a model
 * and role template for each skin, card, icon and avatar pictures, and table rows with capsules,
 * mouths, adornment seats and lobby poses. The fixture writes recipes and input tables into a
 * temporary project, runs the model stage alone and reads the results from its build folder. The
 * last two tests leave the files out and measure the vertices of a fish built in memory. Sizes are
 * mostly compared between a small and a big fish, so the exact formulas may change.
 */
#include <gmock/gmock.h>

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "bake/Bake.h"
#include "bake/model/Bitmap.h"
#include "bake/model/Colour.h"
#include "bake/model/RoleRecipe.h"
#include "support/TempFolder.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

// Skin 1 adds nothing and shows the fish as described above it. The indented lines belong to skin
// 2 alone: they replace the palette, remove the stripes and add marks and a crown.
const std::string fish = R"(body length=2 height=1
palette back=#ff8a3d belly=#ffe6b8
pattern stripes count=2 colour=#ffffff
tail
jaw teeth=2
eyes
role
skin 1
skin 2
  palette back=#2244ff belly=#ddeeff
  drop pattern
  marks stars colour=#ffff00
  extra crown
)";

class RoleRecipeTest : public testing::Test {
protected:
    // The name may hold a folder, as in Fish/7. That folder matters: a fish of the game needs
    // skins, whereas one under Test does not.
    std::vector<std::string> bake(const std::string& name, const std::string& recipe) {
        writeFile(folder / "content/models" / (name + ".model"), recipe);
        return Bake(folder.path(), folder / "build").runOnly(StageOrder::Fish).errors;
    }

    Bitmap picture(const std::string& name) {
        return Bitmap::fromPng(readFile(folder / "build/generated/pictures" / (name + ".png")));
    }

    TempFolder folder;
};

TEST_F(RoleRecipeTest, AFaultyRecipeFailsWithItsLineAndReason) {
    const std::pair<std::string, std::string> cases[] = {
        {"body\nrole kick=down", "2: a fish kicks side or up, not 'down'"},
        {"body\nextra monocle",
         "2: an extra is crown, hat, tricorne, patch, bandana, flower, bow, key, bolts, crystals, gem or "
         "leaves, not 'monocle'"},
        {"body\nmarks dots", "2: marks are band, checks, cracks, stars, ribs, saddles or swirl, not 'dots'"},
        {"body\nbill length=0", "2: a bill needs a positive length, width and flatness"},
        {"body\nrole\nwings span=0.1", "3: wings must reach beyond the body"},
        {"body\nspikes count=40", "2: 'count' must be a whole number from 1 to 30"},
        {"body\nskin 2", " the skins start at 1"},
        {"body\nskin 1\nskin 1", "3: skin 1 comes twice"},
        {"body\nskin 1\n  tail colour=#ff0000", "3: 'tail' has no key 'colour'"},
        {"body\nskin 1\n  horns count=9", "3: 'count' must be a whole number from 1 to 4"},
        {"body\nfin top shape=box", "2: a fin is round, blade or veil, not 'box'"},
    };
    for (const auto& [recipe, error] : cases) {
        EXPECT_THAT(bake("Test/a", recipe), testing::ElementsAre("content/models/Test/a.model:" + error)) << recipe;
    }
    // Contains is used here because only this one message matters, whatever else the bake reports.
    EXPECT_THAT(bake("Fish/7", "body\nrole"),
                testing::Contains("content/models/Fish/7.model: a fish of the game lists its skins, from `skin 1`"));
}

TEST_F(RoleRecipeTest, EachSkinIsALookWithItsOwnModelCardIconAndAvatars) {
    // The table has to be there before the bake, which takes from it the avatars to draw. The row
    // with avatar 7 names no skin, only "0", and stands for fish 7 itself; -1001 asks for the
    // second skin by name.
    writeFile(folder / "content/tables/DAvatar.json",
              R"({"dataArray":[{"avatarId":7,"forFishSkin":"0"},{"avatarId":-1001,"forFishSkin":"7_2"}]})");
    ASSERT_THAT(bake("Fish/7", fish), testing::IsEmpty());
    for (const char* model : {"Fish/7_1", "Fish/7_2"})
        EXPECT_TRUE(fs::exists(folder / "build/resources/Models" / (std::string(model) + ".glb"))) << model;
    for (const char* look : {"7_1", "7_2"}) {
        const std::string role = readFile(folder / "build/resources/Templates/Roles" / (std::string(look) + ".xml"));
        EXPECT_THAT(role, testing::HasSubstr(fmt::format("model=\"Fish/{}\"", look)));
        EXPECT_THAT(role, testing::HasSubstr("curRoleId=\"7\""));
        EXPECT_THAT(role, testing::HasSubstr("<Node name=\"HeadSeat\""));
    }
    for (const char* name : {"FishCards/Card_7_1", "FishCards/Card_7_2", "FishIcons/Fish_7_1", "FishIcons/Fish_7_2",
                             "HeadInfo/7", "HeadInfo/-1001"})
        EXPECT_TRUE(fs::exists(folder / "build/generated/pictures" / (std::string(name) + ".png"))) << name;
    // No row asks for -1002, so there must be no such picture, even though the fish has a second
    // skin.
    EXPECT_FALSE(fs::exists(folder / "build/generated/pictures/HeadInfo/-1002.png"));

    // The second skin is blue where the first is orange.
    const Bitmap first = picture("FishCards/Card_7_1"), second = picture("FishCards/Card_7_2");
    // Adds up blue minus red, weighted by alpha so that the clear ground counts for nothing. The
    // orange back gives 61 - 255 = -194 a pixel and the blue one 255 - 34 = 221, so the sign of
    // the sum tells the two cards apart.
    const auto blueness = [](const Bitmap& card) {
        float sum = 0;
        for (int y = 0; y < card.size().y; ++y) {
            for (int x = 0; x < card.size().x; ++x) sum += (card.at(x, y).b - card.at(x, y).r) * card.at(x, y).a;
        }
        return sum;
    };
    EXPECT_LT(blueness(first), 0);
    EXPECT_GT(blueness(second), 0);
}

TEST_F(RoleRecipeTest, ACardIsInkedAllRoundOnAClearGround) {
    ASSERT_THAT(bake("Fish/7", fish), testing::IsEmpty());
    const Bitmap card = picture("FishCards/Card_7_1");
    const glm::ivec2 last = card.size() - 1;
    int edges = 0;
    for (int y = 0; y <= last.y; ++y) {
        for (int x = 0; x <= last.x; ++x) {
            const glm::vec4 pixel = card.at(x, y);
            if (x == 0 || y == 0 || x == last.x || y == last.y) {
                // The outer rim must be clear, or the outline would be cut off by the edge of the
                // card.
                ASSERT_EQ(pixel.a, 0) << x << "," << y;
            }
            // Looks at the four direct neighbours. At the rim the coordinates are clamped, so a
            // pixel there is compared with itself instead of with one outside the bitmap.
            const bool besideClear =
                card.at(std::max(x - 1, 0), y).a == 0 || card.at(std::min(x + 1, last.x), y).a == 0 ||
                card.at(x, std::max(y - 1, 0)).a == 0 || card.at(x, std::min(y + 1, last.y)).a == 0;
            // From here on only pixels on the outline count. A partly covered one is among them,
            // and its colour must be pure ink too, with the softness held in alpha alone.
            if (pixel.a == 0 || !besideClear) continue;
            ++edges;
            EXPECT_LT(glm::distance(glm::vec3(pixel), glm::vec3(inkColour)), 0.05f) << x << "," << y;
        }
    }
    // An empty card would satisfy every check in the loop, so the outline must also have a fair
    // number of pixels.
    EXPECT_GT(edges, 200) << "a fish's outline, not a speck";
}

TEST_F(RoleRecipeTest, TheCapsulesMouthsAndSeatsFollowFromTheShapes) {
    // Two adornments of type 1 and one of type 2, which come back below as two headdress entries
    // and one pendant entry.
    writeFile(folder / "content/tables/DAdorn.json",
              R"({"dataArray":[{"type":1,"toDataId":1},{"type":1,"toDataId":2},{"type":2,"toDataId":1}]})");
    ASSERT_THAT(bake("Fish/1", "body length=1 height=0.5 width=0.35\njaw\nrole\nskin 1"), testing::IsEmpty());
    ASSERT_THAT(bake("Fish/0", "body length=3 height=1.2 width=0.9\njaw\nrole\nskin 1"), testing::IsEmpty());
    const auto table = [&](const std::string& name) {
        return nlohmann::json::parse(readFile(folder / "build/generated/tables" / (name + ".json"))).at("dataArray");
    };
    const auto timing = table("DAniTiming");
    ASSERT_EQ(timing.size(), 2u) << "one row a fish; the carnival boss borrows the shape of fish 20, missing here";
    // Fish 1 has the first row and fish 0 the second, which the two id checks confirm before any
    // sizes are compared.
    const auto& small = timing[0];
    const auto& big = timing[1];
    EXPECT_EQ(small["fishId"], 1);
    EXPECT_EQ(big["fishId"], 0);
    // The capsule lies along the body, so its height follows the length, here three times as
    // great. The limits of 2.5 and 2 leave room for changes to the exact fit.
    EXPECT_GT(big["colliderHeight"].get<double>(), small["colliderHeight"].get<double>() * 2.5);
    EXPECT_GT(big["colliderRadius"].get<double>(), small["colliderRadius"].get<double>() * 2);
    for (const auto* fish : {&small, &big}) {
        // The mouth reaches out past the nose, half a body length from the middle.
        const std::string mouth = (*fish)["levelInfo_1"];
        // Takes the last number before the first colon, the forward part of the mouth's position:
        // a cell beginning "0,0.1,0.6:" gives 0.6.
        const double reach = std::stod(mouth.substr(mouth.rfind(',', mouth.find(':')) + 1));
        EXPECT_GT(reach, (*fish)["colliderHeight"].get<double>() * 0.3) << mouth;
    }

    // Every adornment sits on its seat joint, HeadSeat (9) or PendantSeat (10), and grows with the fish.
    const auto seats = table("DAdornSeat");
    using testing::MatchesRegex;
    // The three scale numbers are left open, as they depend on the shape. Everything around them
    // is fixed: the adornment's id first, the zero offsets, the seat joint last, and # between
    // entries.
    const std::string size = "[0-9.]+,[0-9.]+,[0-9.]+";
    EXPECT_THAT(seats[0]["headdressInfo"].get<std::string>(),
                MatchesRegex("1:" + size + ":0,0,0:0,0,0:9#2:" + size + ":0,0,0:0,0,0:9"));
    EXPECT_THAT(seats[0]["pendantInfo"].get<std::string>(), MatchesRegex("1:" + size + ":0,0,0:0,0,0:10"));
    // Reads the first scale number, just after the id: from "1:0.4,0.4,0.4:" it takes 0.4, because
    // stod stops at the comma.
    const auto scaleOf = [](const std::string& cell) { return std::stod(cell.substr(cell.find(':') + 1)); };
    EXPECT_GT(scaleOf(seats[1]["headdressInfo"]), scaleOf(seats[0]["headdressInfo"]) * 1.5);
    EXPECT_EQ(table("DFishOffset").size(), 1u) << "the showcase has ordinary fish only";
    EXPECT_EQ(table("DSpecialFish")[0]["preId"], 0);
}

TEST_F(RoleRecipeTest, EveryFishFitsTheLobbyShowcaseBox) {
    // A long slim fish fills the box's length; a short tall one stops at its height, and shows shorter.
    ASSERT_THAT(bake("Fish/1", "body length=3 height=0.6 width=0.5\nrole\nskin 1"), testing::IsEmpty());
    ASSERT_THAT(bake("Fish/2", "body length=1 height=2 width=0.5\ntail\nrole\nskin 1"), testing::IsEmpty());
    const auto table = [&](const std::string& name) {
        return nlohmann::json::parse(readFile(folder / "build/generated/tables" / (name + ".json"))).at("dataArray");
    };
    const auto poses = table("DFishOffset");
    const auto capsules = table("DAniTiming");
    ASSERT_EQ(poses.size(), 2u);
    // The pose's scale is in hundredths. With a capsule 3 long, a scale of 80 would show the fish
    // at 2.4, the length of the box.
    const auto shownLength = [&](int row) {
        return poses[row]["scale"].get<double>() / 100 * capsules[row]["colliderHeight"].get<double>();
    };
    EXPECT_NEAR(shownLength(0), 2.4, 0.05);
    // The limit is 1.92, clearly below the full 2.4, so the height and not the length must have
    // set this fish's scale.
    EXPECT_LT(shownLength(1), 2.4 * 0.8) << "the tall fish would rise past the box";
    EXPECT_GT(shownLength(1), 0.5) << "and it still shows at a size to be seen";
    // Facing right, the middle of a fish's length lands on x: a tail's reach must not push one fish off the box.
    const auto middle = [&](int row) {
        const std::string centre = capsules[row]["colliderCenter"];
        const double along = std::stod(centre.substr(centre.rfind(',') + 1));
        return poses[row]["Px"].get<double>() / 100 + poses[row]["scale"].get<double>() / 100 * along;
    };
    // If the two middles were equal, the comparison below would hold even for a pose that ignored
    // them. Only the second fish has a tail, which shifts its middle.
    ASSERT_NE(capsules[0]["colliderCenter"], capsules[1]["colliderCenter"])
        << "the fish should differ in their middles";
    EXPECT_NEAR(middle(0), middle(1), 0.02);
}

/// A shark-like fish of length 2, with teeth or without.
RoleRecipe sharkWith(int teeth) {
    const std::string text =
        fmt::format("body length=2 height=1 width=0.8\ntail\njaw open=45 teeth={}\neyes\nrole\n", teeth);
    return RoleRecipe(RecipeLine::parse(text, "shark"));
}

/// The head: what lies in the front quarter of the body, or in the front tenth, round the mouth.
Bounds headOf(const Model& model, float from = 0.5f) {
    Bounds head;
    for (const Primitive& primitive : model.primitives) {
        for (const Vertex& vertex : primitive.mesh.vertices) {
            if (vertex.position.z > from) head.include(vertex.position);
        }
    }
    return head;
}

TEST(RoleRecipePictures, FishWithAMouthfulOfTeethBareThemAndFryKeepTheirMouthsShut) {
    // No teeth and two teeth keep the mouth shut, and six bare them; the change may lie anywhere
    // in between.
    for (const auto& [teeth, bares] : {std::pair{0, false}, {2, false}, {6, true}}) {
        const RoleRecipe shark = sharkWith(teeth);
        const Model model = shark.build();
        const Model pictured = shark.pictured(model);
        // Positive when the lowest point near the mouth is lower in the picture than in the model
        // at rest, which means that the jaw has dropped.
        const float dropped = headOf(model, 0.8f).low.y - headOf(pictured, 0.8f).low.y;
        if (bares) {
            EXPECT_GT(dropped, 0.05f) << teeth;
        } else {
            EXPECT_NEAR(dropped, 0, 1e-4f) << teeth;
        }
    }
}

TEST(RoleRecipeClips, TheBiteReadsFromAboveAsWellAsSideOn) {
    // The match camera looks straight down, where a jaw that only drops is unseen: the head must swell wide and
    // lunge when eating, and spread and swing when biting.
    const Model model = sharkWith(6).build();
    const Bounds rest = headOf(model);
    const Bounds eating = headOf(model.posed("Attack", 0.4f));
    EXPECT_GT(eating.size().x, rest.size().x * 1.2f);
    EXPECT_GT(eating.high.z, rest.high.z + 0.2f);
    // Takes the widest of 15 moments between the start and the end, so the test does not depend on
    // when the swing reaches its peak.
    float widest = 0;
    for (int step = 1; step < 16; ++step)
        widest = std::max(widest, headOf(model.posed("Wrestle", float(step) / 16)).size().x);
    EXPECT_GT(widest, rest.size().x * 1.15f);
}

}  // namespace
}  // namespace bake
