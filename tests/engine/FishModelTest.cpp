#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/core/Resources.h"
#include "engine/render/ModelAsset.h"

namespace {

/// Each fish is drawn twice, surface and ink, by every rival in a match: keep it cheap enough for a full school.
constexpr int mostTriangles = 1000;
/// The quickest a fish may bite again in a match.
constexpr float shortestBiteInterval = 0.6f;

/// What the game's role code looks for on every fish it plays.
const std::vector<std::string> seats{"Head",     "Jaw",      "HeadSeat", "PendantSeat",
                                     "Harpoon1", "Harpoon2", "Harpoon3", "Mouth"};

std::vector<std::string> shippedLooks() {
    const auto table = nlohmann::json::parse(Resources::read("Data/DFishSkin.json").value_or("{}"));
    std::vector<std::string> looks;
    for (const auto& row : table.value("dataArray", nlohmann::json::array())) {
        for (int skin = 1; skin <= row.at("haveSkin").get<int>(); ++skin)
            looks.push_back(std::to_string(row.at("fishid").get<int>()) + "_" + std::to_string(skin));
    }
    return looks;
}

/// The clip's events, as (name, value, whether it comes at the very end).
std::vector<std::tuple<std::string, int, bool>> eventsOf(const ModelAsset::Clip& clip) {
    std::vector<std::tuple<std::string, int, bool>> events;
    for (const auto& event : clip.events)
        events.emplace_back(event.name, event.value, event.time >= clip.seconds - 1e-4f);
    return events;
}

TEST(FishModel, EveryLookLoadsWithItsClipsEventsAndSeatsWithinItsBudget) {
    const std::vector<std::string> looks = shippedLooks();
    ASSERT_GE(looks.size(), 63u) << "every fish has at least one look";
    using testing::ElementsAre;
    using Event = std::tuple<std::string, int, bool>;
    for (const std::string& look : looks) {
        SCOPED_TRACE(look);
        const ModelAsset* fish = ModelAsset::load("Fish/" + look);
        ASSERT_NE(fish, nullptr);
        EXPECT_LE(fish->triangleCount(), mostTriangles);

        std::vector<std::string> joints;
        for (const auto& joint : fish->joints()) joints.push_back(joint.name);
        for (const std::string& seat : seats) EXPECT_THAT(joints, testing::Contains(seat));

        for (const char* loop : {"Swim", "Idle"}) {
            ASSERT_NE(fish->clip(loop), nullptr) << loop;
            EXPECT_TRUE(fish->clip(loop)->loops) << loop;
        }
        for (const auto& [once, action] : {std::pair{"Attack", 11}, {"Wrestle", 12}, {"Turn", 0}}) {
            const ModelAsset::Clip* clip = fish->clip(once);
            ASSERT_NE(clip, nullptr) << once;
            EXPECT_FALSE(clip->loops) << once;
            if (action == 0) continue;
            // The game bites again only once the clip says it has finished, and a bite must fit between two bites.
            EXPECT_THAT(eventsOf(*clip), ElementsAre(Event{"finishAction", action, true})) << once;
            EXPECT_LT(clip->seconds, shortestBiteInterval) << once;
        }
    }
}

TEST(FishModel, TheJawOpensWhenItEats) {
    const ModelAsset& fish = *ModelAsset::load("Fish/36_1");
    const ModelAsset::Clip& eat = *fish.clip("Attack");
    std::vector<ModelAsset::Pose> rest = fish.restPose(), mid = rest, end = rest;
    fish.sample(eat, eat.seconds * 0.4f, mid);
    fish.sample(eat, eat.seconds, end);
    const auto jaw = size_t(std::ranges::find(fish.joints(), "Jaw", &ModelAsset::Joint::name) - fish.joints().begin());
    const auto angle = [&](const ModelAsset::Pose& pose) {
        return glm::degrees(glm::angle(pose.rotation * glm::inverse(rest[jaw].rotation)));
    };
    EXPECT_GT(angle(mid[jaw]), 30);
    EXPECT_LT(angle(end[jaw]), 1) << "shut again by the time the game may bite";
}

}  // namespace
