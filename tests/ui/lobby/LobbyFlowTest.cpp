/*
 * Checks what the lobby does when it is shown and when a match starts. mainPush reads the player
 * record and GameConfig, zeroes the match's loot and queues windows; the fixture then lets each
 * window appear, closes it and compares the names noted by the recording screens. startMatch saves
 * the record, closes the queue and hands a map number to LobbyFlow::loadMap, which the fixture
 * replaces so that no map is really loaded. GameConfig is shared static state, so each case sets
 * the values it depends on.
 */
#include <gmock/gmock.h>

#include "engine/scene/Scene.h"
#include "framework/data/DataManage.h"
#include "framework/data/rows/DStarLevel.h"
#include "framework/events/GameEvents.h"
#include "game/GameConfig.h"
#include "game/popups/PushManage.h"
#include "game/rules/MatchType.h"
#include "support/RulesProfile.h"
#include "ui/lobby/LobbyFlow.h"

namespace {

using namespace testing;

/// The lobby's rules over a loaded player who has left the tutorial behind: no festival, no sign-in due, the pass
/// far off.
class LobbyFlowTest : public RulesProfile {
protected:
    LobbyFlowTest() {
        load();
        GameConfig::IsHaveFestival = false;
        user.setCurremtMaxRoleId(3);
        user.setDailyPushVip(0);
        LobbyFlow::loadMap = [this](int map) { loaded.push_back(map); };
    }
    // The hook is static and captured this fixture, so it must be emptied before the fixture is
    // gone.
    ~LobbyFlowTest() override { LobbyFlow::loadMap = {}; }

    /// Every window the queue shows, in order, each closed by the player.
    std::vector<std::string> drainQueue() {
        std::vector<std::string> shown;
        // Ten rounds bound the loop should the queue never run dry. Normally the first 1.2 s
        // without a window ends it, so a window needing longer would be missed.
        for (int i = 0; i < 10; ++i) {
            Scene::runFor(1.2);
            const std::vector<std::string> lines = screens.take();
            if (lines.empty()) break;
            shown.insert(shown.end(), lines.begin(), lines.end());
            // Stands for the player closing the window and lets the queue move on to its next
            // entry.
            GameEvents::OnPushRun.raise();
        }
        return shown;
    }

    /// Back in the lobby after a battle that won these.
    void afterBattle(int gems, int festivalItems) {
        // True makes mainPush treat this as a return from a match; the cases for a first show
        // leave the flag alone.
        flow.isFirstLogin = true;
        GameConfig::gameType = MatchType::Battle;
        GameConfig::battleGetDiamond = gems;
        GameConfig::thisGameFestival = festivalItems;
    }

    void longAbsenceWithIncome() {
        user.setOfflineRevenueTime(3600);
        GameConfig::allPerSecondIncome = BigInt(5);
    }

    /// Star level 8, whose road step opens this system.
    void reachStepOpening(int system) {
        // The row count doubles as the id of the last row, which holds only while the ids run from
        // 1 without gaps.
        DataManage& data = DataManage::Instance();
        // The shared table has no systems; the test gives its last step one, as the design data does.
        const_cast<DStarLevel&>(DataManage::row<DStarLevel>(data.getDataCount("DStarLevel"))).taskType = system;
        user.setSegmentExp(1000);
    }

    LobbyFlow flow;
    std::vector<int> loaded;
};

TEST_F(LobbyFlowTest, BeforeTheSecondFishNothingIsQueuedAndTheQueueStaysClosed) {
    user.setCurremtMaxRoleId(1);
    GameConfig::theGameCanPush = false;
    longAbsenceWithIncome();
    // Untouched means the push flag keeps the value it had, here false. The long absence is set up
    // so that an offline window would show if anything were queued.
    EXPECT_EQ(flow.mainPush(), LobbyFlow::QueueEnd::Untouched);
    EXPECT_FALSE(GameConfig::theGameCanPush);
    EXPECT_THAT(drainQueue(), IsEmpty());
}

TEST_F(LobbyFlowTest, AFirstShowQueuesTheSignInThenOfflineIncomeAndTakesTheAbsenceOffTheSpeedUp) {
    user.setCurremtMaxRoleId(4);
    longAbsenceWithIncome();
    user.setMainSpeedUpIncomeTimer(4000);

    EXPECT_EQ(flow.mainPush(), LobbyFlow::QueueEnd::Opened);
    EXPECT_TRUE(GameConfig::theGameCanPush);
    // The absence of 3600 s comes off the 4000 s of speed-up, leaving 400.
    EXPECT_EQ(user.mainSpeedUpIncomeTimer(), 400);
    EXPECT_THAT(drainQueue(), ElementsAre("sign-in", "offline"));
}

TEST_F(LobbyFlowTest, AFirstShowWithoutSignInLeavesTheOfflineIncomeToTheGoldButton) {
    longAbsenceWithIncome();  // Fish 3 is one short of the sign-in.
    user.setMainSpeedUpIncomeTimer(4000);
    flow.mainPush();
    EXPECT_THAT(drainQueue(), IsEmpty());
    // With no offline window queued, the absence is not taken off the speed-up either.
    EXPECT_EQ(user.mainSpeedUpIncomeTimer(), 4000);
}

TEST_F(LobbyFlowTest, AfterABattleTheLootComesAsOneListGemsFirstAndIsZeroed) {
    afterBattle(20, 3);
    longAbsenceWithIncome();
    flow.mainPush();
    EXPECT_EQ(GameConfig::battleGetDiamond, 0);
    EXPECT_EQ(GameConfig::thisGameFestival, 0);
    // Each entry reads as item id, x, amount: 20 of item 2 and 3 of item 25 in a single window.
    EXPECT_THAT(drainQueue(), ElementsAre("offline", "items 2x20 25x3"));
}

TEST_F(LobbyFlowTest, AfterASurvivalRunItsOwnGemsAreListed) {
    afterBattle(0, 0);
    GameConfig::gameType = MatchType::Survival;
    // Left over from a battle; the survival run must list its own 7 gems and not these.
    GameConfig::battleGetDiamond = 99;
    GameConfig::liveThisGameGetGem = 7;
    flow.mainPush();
    EXPECT_THAT(drainQueue(), ElementsAre("items 2x7"));
}

TEST_F(LobbyFlowTest, WithoutLootTheOfflineIncomeWaitsEvenBesideOtherEntries) {
    afterBattle(0, 0);
    longAbsenceWithIncome();
    GameConfig::appearInterNumber = 2;
    user.setDailyPushVip(1);
    flow.mainPush();
    // The offline income is due but stays out because the match brought no loot. Showing the vip
    // window also uses up its daily push, which falls to 0.
    EXPECT_THAT(drainQueue(), ElementsAre("vip"));
    EXPECT_EQ(user.dailyPushVip(), 0);
}

TEST_F(LobbyFlowTest, TheStoreAndAnUnlockDoNotHoldBackTheMatchsLoot) {
    afterBattle(20, 0);
    GameConfig::isOpenPowerUp = true;
    reachStepOpening(24);
    flow.mainPush();
    EXPECT_THAT(drainQueue(), ElementsAre("talents", "items 2x20")) << "no unlock beside the store";

    // The store does not come up again, so the first mainPush has used up isOpenPowerUp. Setting
    // curPlayerSegment back to 0 makes star level 8 look newly reached, which lets the unlock
    // through this time.
    afterBattle(5, 0);
    flow.curPlayerSegment = 0;
    flow.mainPush();
    EXPECT_THAT(drainQueue(), ElementsAre("popup 24", "items 2x5"));
}

TEST_F(LobbyFlowTest, BesideTheStoreTheLootIsPaidOnceZeroedAndTheOfflineIncomeFollows) {
    longAbsenceWithIncome();
    afterBattle(20, 3);
    GameConfig::isOpenPowerUp = true;
    flow.mainPush();
    EXPECT_EQ(GameConfig::battleGetDiamond, 0);
    EXPECT_EQ(GameConfig::thisGameFestival, 0);
    const std::vector<std::string> shown = drainQueue();
    EXPECT_THAT(shown, ElementsAre("talents", "offline", StartsWith("items 2x20"))) << shown.size();

    afterBattle(0, 0);
    flow.mainPush();
    EXPECT_THAT(drainQueue(), IsEmpty()) << "a later match pays nothing again";
}

TEST_F(LobbyFlowTest, AnOpenSystemOrAnUnchangedStarLevelQueuesNoUnlock) {
    reachStepOpening(24);
    // The two reasons are tried one at a time: first the star level is unchanged, then it is new
    // but the system is already open.
    flow.curPlayerSegment = user.StarLevel();
    EXPECT_FALSE(flow.segmentUnlock());
    flow.curPlayerSegment = 0;
    user.setIsOpenAdorn(true);
    EXPECT_FALSE(flow.segmentUnlock());
    EXPECT_THAT(drainQueue(), IsEmpty());
}

TEST_F(LobbyFlowTest, APlainPartyMatchOpensThePartyLobbyAndKeepsTheQueueClosed) {
    afterBattle(0, 0);
    GameConfig::gameType = MatchType::Party;
    GameConfig::theGameCanPush = false;
    GameConfig::partyLevelUp = 2;
    EXPECT_EQ(flow.mainPush(), LobbyFlow::QueueEnd::PartyLobby);
    EXPECT_FALSE(GameConfig::theGameCanPush);
    // The level-up is consumed even though the queue stays closed.
    EXPECT_EQ(GameConfig::partyLevelUp, 0);
}

TEST_F(LobbyFlowTest, AMatchStartSavesCountsAndClosesTheQueue) {
    GameConfig::theGameCanPush = true;
    user.setDiamonds(123);
    EXPECT_EQ(flow.startMatch(MatchType::Survival), MapId::Survival);
    EXPECT_TRUE(user.dailyGotoLive());
    EXPECT_EQ(user.getStageNumber(true, MatchType::Survival), 1);
    EXPECT_EQ(user.getStageNumber(true, MatchType::Battle), 0);
    EXPECT_FALSE(GameConfig::theGameCanPush);
    EXPECT_EQ(GameConfig::gameType, MatchType::Survival);

    // Loads the record again, so the 123 diamonds are found only if startMatch has saved them.
    UserData::Manage().Init();
    EXPECT_EQ(UserData::Manage().diamonds(), 123) << "the record was saved before the map loads";
    EXPECT_THAT(loaded, ElementsAre(MapId::Survival));
}

TEST_F(LobbyFlowTest, BattlesTakeTheFirstMapUntilTheSecondOpensThenAlternate) {
    flow.startMatch(MatchType::Battle);
    flow.startMatch(MatchType::Battle);
    // This experience reaches star level 8, which opens the second map. The alternation begins
    // with the first map, so the three battles go to 1001, 1002 and 1001.
    user.setSegmentExp(800);
    for (int i = 0; i < 3; ++i) flow.startMatch(MatchType::Battle);
    EXPECT_THAT(loaded, ElementsAre(1001, 1001, 1001, 1002, 1001));
    EXPECT_EQ(GameConfig::thisGameMapId, 1001);
    // Starting a match also notes the current star level, so a later unlock check can tell whether
    // it rose.
    EXPECT_EQ(flow.curPlayerSegment, 8);
}

TEST_F(LobbyFlowTest, TheBattleAfterTheNewMapNoticeIsOnTheNewMap) {
    reachStepOpening(12);
    flow.curPlayerSegment = 0;
    flow.isFirstLogin = true;
    // The notice makes the next battle use 1002, where the plain alternation above would begin
    // with 1001; the battle after it returns to 1001.
    EXPECT_TRUE(flow.segmentUnlock());
    flow.startMatch(MatchType::Battle);
    flow.startMatch(MatchType::Battle);
    EXPECT_THAT(loaded, ElementsAre(1002, 1001));
}

}  // namespace
