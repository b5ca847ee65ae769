/*
 * Checks that granted rewards reach the right place. Shop goods are queued in
 * MyGlobal::CountGameRewards, single items change the user record through Global::ItemGetReward,
 * and worn adornments go to UserAdorn's own stored record, with events or screen calls to tell the
 * lobby. The fixture loads a record and starts the pass season.
 */
#include <gmock/gmock.h>

#include "framework/events/GameEvents.h"
#include "game/GameConfig.h"
#include "game/record/UserAdorn.h"
#include "game/rules/Global.h"
#include "game/rules/MyGlobal.h"
#include "support/RulesProfile.h"

namespace {

using namespace testing;

class RewardGrantsTest : public RulesProfile {
protected:
    RewardGrantsTest() {
        load();
        user.InitPassCheck();
    }
};

TEST_F(RewardGrantsTest, TheLimitedGiftOutsideAFestivalQueuesItsOwnGoodsAndLeavesTheTableAlone) {
    GameConfig::IsHaveFestival = false;
    MyGlobal::grantShopReward(GameConfig::LimitGiftId);
    EXPECT_THAT(MyGlobal::CountGameRewards,
                ElementsAre(PushData(PushId::Items, std::vector{6, 9, 16, 17}, std::vector{30, -3, 1, 1})));
    // The goods queued above replace those of the row without being written into it, since the
    // cached row serves later lookups too.
    EXPECT_EQ(DataManage::row<DShop>(GameConfig::LimitGiftId).shopGold, "0");

    // During a festival the row's own goods, which here are none.
    MyGlobal::CountGameRewards.clear();
    GameConfig::IsHaveFestival = true;
    MyGlobal::grantShopReward(GameConfig::LimitGiftId);
    EXPECT_THAT(MyGlobal::CountGameRewards, IsEmpty());
}

TEST_F(RewardGrantsTest, PassExperienceRaisesTheTrackAndStopsAtItsLastLevel) {
    user.setLevelToPasscheck(3);
    user.setExpToPasscheck(40);
    // A level takes 50 here: 40 + 30 = 70 raises level 3 to 4 and leaves 20.
    Global::ItemGetReward(ItemId::PassExp, 30);
    EXPECT_EQ(user.getLevelForPasscheck(0), 4);
    EXPECT_EQ(user.getExpForPasscheck(), 20);

    user.setLevelToPasscheck(UDPassCheck::levels - 1);
    user.setExpToPasscheck(45);
    // 45 + 30 = 75 reaches the last level, but instead of the 25 left over the experience is set
    // to its maximum.
    Global::ItemGetReward(ItemId::PassExp, 30);
    EXPECT_EQ(user.getLevelForPasscheck(0), UDPassCheck::levels);
    EXPECT_EQ(user.getExpForPasscheck(), GameConfig::passCheckMaxExp);
}

TEST_F(RewardGrantsTest, AnOwnedSpecialFishIsMadeCurrentWithoutASecondEntry) {
    Global::ItemGetReward(ItemId::SpecialFish, -4);
    EXPECT_TRUE(GameConfig::isGetSpecialFish);
    EXPECT_TRUE(user.getFishIsUnlocking(-4));
    // Another role is chosen first, so that the second grant has something to change back.
    user.setCurrentRoleId(1);
    Global::ItemGetReward(ItemId::SpecialFish, -4, true);
    EXPECT_FALSE(GameConfig::isGetSpecialFish);
    EXPECT_EQ(user.currentRoleId(), -4);
    EXPECT_THAT(screens.take(), ElementsAre("showcase -4")) << "the grant at a save leaves the showcase alone";
}

TEST_F(RewardGrantsTest, WearingAnAdornmentTellsTheLobbyInOrderAndSaves) {
    std::vector<std::string> events;
    // Both handlers write to one list, which keeps the order in which the events arrive.
    GameEvents::OnChoiceGameBg.subscribeForever([&](int id) { events.push_back(fmt::format("choice {}", id)); });
    GameEvents::OnChangeGameBg.subscribeForever([&](int id) { events.push_back(fmt::format("change {}", id)); });

    MyGlobal::setUseAdornId(AdornSlot::Background, 3);
    EXPECT_THAT(events, ElementsAre("choice 3", "change 3"));
    EXPECT_EQ(MyGlobal::getUseAdornId(AdornSlot::Background), 3);
    EXPECT_TRUE(Settings::has(UserAdorn::PlayerPrefKey));

    // With the stored key removed, finding it again proves that the next call saved, even for slot
    // 7.
    Settings::remove(UserAdorn::PlayerPrefKey);
    MyGlobal::setUseAdornId(7, 3);
    EXPECT_TRUE(Settings::has(UserAdorn::PlayerPrefKey));

    MyGlobal::setUseAdornId(AdornSlot::Headdress, 4);
    // Adornment 0 takes the headdress off, and the screen is told of that as well.
    MyGlobal::setUseAdornId(AdornSlot::Headdress, 0);
    EXPECT_THAT(screens.take(), ElementsAre("headdress 4", "headdress 0"));
    EXPECT_EQ(MyGlobal::GetAdornLoad(true)->AdornLoadOne, 0);
    EXPECT_EQ(MyGlobal::GetAdornLoad(false, ""), std::nullopt) << "a bot with no adornments";
}

}  // namespace
