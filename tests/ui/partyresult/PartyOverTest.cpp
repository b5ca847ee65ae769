/*
 * Checks the result window of a party match. Opening it already settles the match: trophies, gold,
 * league score and weapon progress go to the record before any button is pressed. The buttons then
 * double the trophies after a video, start another match or go back to the lobby, and leaving
 * works once per result. Most tests hand the place and score in through open(); the last one lets
 * the window work them out from the fighters. Where a test plays several matches on one record,
 * amounts and event lists add up unless it resets them.
 */
#include "ui/partyresult/UIPartyOver.h"

#include "battle/roles/EnemyBase.h"
#include "battle/roles/PlayerBase.h"
#include "battle/roles/RoleManage.h"
#include "engine/core/WallClock.h"
#include "engine/motion/Animation.h"
#include "framework/widgets/VeyImageState.h"
#include "game/league/MyPartyLogic.h"
#include "game/record/Entries.h"
#include "services/adverts/AfterVideo.h"
#include "ui/partyresult/PartyResultFixture.h"

namespace {

using namespace testing;

class PartyOverTest : public PartyResultFixture {
protected:
    PartyOverTest() {
        // Of the shipped weapons locked behind 60-second party games, 5 (3 games) and 6 (8) are unlocked already, so
        // 7 (15 games) is the one in unlock.
        setGames(5, 3);
        setGames(6, 8);
        // The best single score to beat; the record test opens with exactly 500 and then with 501.
        user.setPartyOnceMaxScore(500);
        // Just long enough for a match to count towards a weapon.
        GameConfig::battleThisGameTime = 60;
    }

    // Games needed for weapon 7, the last one still locked.
    static constexpr int lastGames = 15;

    UIPartyOver& result() { return window<UIPartyOver>(); }
    // Gives place and score directly, so no fighters are needed, and runs one frame before
    // anything is read.
    UIPartyOver& open(int place, int score = 100) {
        result().showResult(place, score);
        Scene::runFrame(1.0 / 60);
        return result();
    }
    int games(int hornId) { return user.getUDHornForId(hornId, 2).unlockNumber; }
    void setGames(int hornId, int count) { user.setUDHorn(hornId, false, 0, count); }
    // Height of a gauge's bar within its group. It runs from minus the window's LimitValue when
    // empty to plus LimitValue when full.
    float mark(const char* group, const char* bar) {
        return result().node().child(std::string("Window/HornUnit/") + group + "/Gauge/" + bar).localPosition().y;
    }
};

// Kills reach two places here: the number on screen and the record's party difficulty, which both
// end at 7.
TEST_F(PartyOverTest, OpeningEndsTheMatchForGoodAndCountsIt) {
    GameConfig::thisGameKillEnemyNumber = 7;
    open(2);
    EXPECT_TRUE(GameConfig::OnGameOver);
    EXPECT_FALSE(GameConfig::GameOngoing) << "the clock cannot open it again";
    EXPECT_FALSE(GameConfig::isPartyHarpoonsModel);
    EXPECT_EQ(overOpens, 1);
    EXPECT_EQ(user.partyHarpoonsNumber(), 1);
    EXPECT_EQ(user.partyDifficulty(), 7);
    EXPECT_EQ(text<UIPartyOver>("Window/Stats/Kills/killNumber"), "7");
}

TEST_F(PartyOverTest, TheTrophiesGoByPlaceAndTheVideoDoublesThem) {
    struct Case {
        int place, medal, cups;
    };
    // Places 1 to 3 give 3, 2 and 1 cups with medal states 0 to 2. From place 4 on the medal stays
    // at state 3 and the cups at 0, which place 9 confirms for places further down.
    for (const Case c : {Case{1, 0, 3}, Case{2, 1, 2}, Case{3, 2, 1}, Case{4, 3, 0}, Case{9, 3, 0}}) {
        user.setPartyMoney(10);
        // The previous pass left the match marked as over, so it is cleared to stand for a new
        // match.
        GameConfig::OnGameOver = false;
        open(c.place);
        EXPECT_EQ(result().node().child<VeyImageState>("Window/rankIcon").stateIndex(), c.medal) << c.place;
        EXPECT_EQ(text<UIPartyOver>("Window/rankIcon/ranknumber"), std::to_string(c.place));
        EXPECT_EQ(text<UIPartyOver>("Window/Rewards/Cups/cupNumberText"), std::to_string(c.cups));
        EXPECT_EQ(user.partyMoney(), 10 + c.cups);
        if (c.place == 1) shot("result-first");
        if (c.place == 4) shot("result-fourth");
        // Pressed twice before the video and once after it, yet paid once: a first place goes from
        // 10 to 13 on opening and to 16 after the video.
        result().OnClickDouble();
        result().OnClickDouble();
        watchVideo();
        result().OnClickDouble();
        EXPECT_EQ(user.partyMoney(), 10 + 2 * c.cups) << c.place;
        EXPECT_EQ(text<UIPartyOver>("Window/Rewards/Cups/cupNumberText"), std::to_string(2 * c.cups));
        EXPECT_FALSE(shown<UIPartyOver>("Window/goonBtn"));
        result().close();
    }
}

TEST_F(PartyOverTest, AVideoClosedEarlyChangesNothingAndTheWaysOutStay) {
    open(1);
    result().OnClickDouble();
    closeVideoEarly();
    // The three cups of first place were paid on opening and stay; the broken-off video adds
    // nothing.
    EXPECT_EQ(user.partyMoney(), 3);
    EXPECT_TRUE(shown<UIPartyOver>("Window/goonBtn"));
    result().OnClickGoon();
    EXPECT_THAT(maps, ElementsAre(UIPartyOver::lobbyMap));
}

TEST_F(PartyOverTest, ADoublePressWhileAnotherVideoIsUnansweredIsIgnoredAndLocksNoWayOut) {
    bool otherAnswered = false;
    // Leaves a video request from elsewhere open, so the press on double comes while that one is
    // still waiting for its answer.
    afterVideo(canvas, "party_revive", [&otherAnswered] { otherAnswered = true; });
    open(1);
    result().OnClickDouble();
    watchVideo();
    ASSERT_TRUE(otherAnswered);
    EXPECT_EQ(user.partyMoney(), 3) << "the other video doubles nothing";
    // The dropped press must not have marked the result as busy, or this way out would be dead.
    result().OnClickGoon();
    EXPECT_THAT(maps, ElementsAre(UIPartyOver::lobbyMap));
}

TEST_F(PartyOverTest, TheScoreAddsToTheLeagueAndOnlyABetterOneIsMarkedBest) {
    user.setPartyHarpoonsScore(1000);
    // The player's own row, id -1, is placed second on purpose: the match's score has to reach
    // that row, not simply the first.
    user.setUDPartyRanks({{3, 1200}, {-1, 1000}});
    Node& best = result().node().child("Window/Stats/Score/NewRecord");
    // The match's 500 joins the league total, 1000 + 500 = 1500, but only equals the best single
    // score, so there is no mark.
    open(1, 500);
    EXPECT_FALSE(best.activeSelf()) << "equal to the best so far";
    EXPECT_EQ(user.partyHarpoonsScore(), 1500);
    EXPECT_EQ(user.uDPartyRanks()[1].partyScore, 1500) << "the league row follows";
    result().close();
    open(1, 501);
    EXPECT_TRUE(best.activeSelf());
    EXPECT_EQ(user.partyOnceMaxScore(), 501);
    // Waits for the mark to grow and settle, after which it must be back at its normal size.
    Scene::runFor(UIPartyOver::recordGrowSeconds + UIPartyOver::recordSettleSeconds + 0.1);
    EXPECT_NEAR(best.localScale().x, 1, 0.01f);
    EXPECT_EQ(text<UIPartyOver>("Window/Stats/Score/scoreNumber"), "501");
}

TEST_F(PartyOverTest, GoldPaysTimeAndKillsAndWithNoIncomeNothingIsCarriedFromTheMatchBefore) {
    user.setMoney(BigInt(100));
    GameConfig::allPerSecondIncome = BigInt(10);
    GameConfig::battleThisGameTime = 70;
    GameConfig::thisGameKillEnemyNumber = 5;
    open(1);
    // Income is 10 a second: 70 seconds give 700 and five kills 50 more, so 750 is added to the
    // 100 already held.
    EXPECT_EQ(result().curIncome(), BigInt(750));
    EXPECT_EQ(user.money(), BigInt(850));
    result().OnClickAgain();

    // With no income the second result has to show and hold zero, although the same window still
    // had 750 from the match before.
    GameConfig::allPerSecondIncome = BigInt();
    GameConfig::OnGameOver = false;
    open(1);
    EXPECT_EQ(text<UIPartyOver>("Window/Rewards/Gold/goldNumber"), "0");
    EXPECT_EQ(result().curIncome(), BigInt());
    result().OnClickDouble();
    watchVideo();
    EXPECT_EQ(user.money(), BigInt(850)) << "doubling pays no gold";
    EXPECT_EQ(text<UIPartyOver>("Window/Rewards/Gold/goldNumber"), "0");
}

TEST_F(PartyOverTest, ALongEnoughMatchCountsAGameTowardsTheWeaponInUnlock) {
    struct Case {
        int seconds, before, after;
    };
    // One second decides: 59 leaves the count at 0, and 60 raises it to 1.
    for (const Case c : {Case{59, 0, 0}, Case{60, 0, 1}}) {
        setGames(7, c.before);
        GameConfig::battleThisGameTime = c.seconds;
        open(3);
        EXPECT_EQ(games(7), c.after) << c.seconds;
        EXPECT_TRUE(shown<UIPartyOver>("Window/HornUnit/HornThree"));
        EXPECT_FALSE(shown<UIPartyOver>("Window/HornUnit/HornOne"));
        EXPECT_FALSE(shown<UIPartyOver>("Window/HornOverUnit"));
        Scene::runFor(2 * UIPartyOver::barSeconds + 0.1);
        const float limit = result().LimitValue;
        // With one game of 15 the bar stands at 2/15 of the limit above the bottom, which is
        // -13/15 of the limit; with none it stays at the bottom.
        EXPECT_NEAR(mark("HornThree", "ThreeHornTs"), c.after * 2.f / lastGames * limit - limit, 0.5f) << c.seconds;
        EXPECT_FALSE(shown<UIPartyOver>("Window/HornUnit/FullEffect"));
        result().close();
    }
}

TEST_F(PartyOverTest, TheLastGameOfAnUnlockCelebratesAndTheNextResultHasNoneLeft) {
    // One game short, so the match opened next is the one that completes weapon 7.
    setGames(7, lastGames - 1);
    open(1);
    EXPECT_EQ(games(7), lastGames);
    Node& effect = result().node().child("Window/HornUnit/FullEffect");
    // Just past the time the bar takes to fill, when the first effect is on and not yet swapped
    // for the one that stays.
    Scene::runFor(2 * UIPartyOver::barSeconds + 0.05);
    EXPECT_TRUE(effect.activeSelf());
    EXPECT_EQ(result().node().child<Animation>("Window/HornUnit/HornThree/HornThreeAni").current(), "unlock");
    shot("result-unlocked", 0.3);
    Scene::runFor(UIPartyOver::fullSwapSeconds);
    EXPECT_FALSE(effect.activeSelf());
    EXPECT_TRUE(shown<UIPartyOver>("Window/HornUnit/FullOverEffect"));
    result().close();

    // Weapon 7 was the last, so the progress panel gives way to the panel for having nothing left
    // to unlock.
    open(1);
    EXPECT_FALSE(shown<UIPartyOver>("Window/HornUnit"));
    EXPECT_TRUE(shown<UIPartyOver>("Window/HornOverUnit"));
}

TEST_F(PartyOverTest, WeaponsUnlockOneAtATimeInIdOrder) {
    // Weapon 6 is back to 7 of 8. The match completes it and is used up by that: weapon 7 gets
    // nothing, and the panel still shows weapon 6's gauge.
    setGames(6, 7);
    open(1);
    EXPECT_EQ(games(6), 8);
    EXPECT_EQ(games(7), 0);
    EXPECT_TRUE(shown<UIPartyOver>("Window/HornUnit/HornTwo"));
    EXPECT_FALSE(shown<UIPartyOver>("Window/HornUnit/HornThree"));
}

TEST_F(PartyOverTest, BackAndAgainLeaveOnceAndAgainStartsAPartyMatchWithoutATicket) {
    const int tickets = user.partyBronzeTicket();
    open(1);
    // The first press leaves, and the three after it must do nothing: no second start, no trip to
    // the lobby, no video.
    result().OnClickAgain();
    result().OnClickAgain();
    result().OnClickGoon();
    result().OnClickDouble();
    EXPECT_EQ(gameOvers, 1);
    EXPECT_THAT(starts, ElementsAre(UIPartyOver::partyMatch));
    EXPECT_THAT(maps, IsEmpty());
    EXPECT_TRUE(GameConfig::isPartyHarpoonsModel);
    EXPECT_EQ(user.partyBronzeTicket(), tickets);
    EXPECT_FALSE(UIAdCard::instance().isOpen());

    // A second match on the same window must be able to leave again, so the block on presses ends
    // with the next result.
    GameConfig::OnGameOver = false;
    open(1);
    result().OnClickGoon();
    result().OnClickGoon();
    EXPECT_EQ(gameOvers, 2);
    EXPECT_THAT(maps, ElementsAre(UIPartyOver::lobbyMap));
}

TEST_F(PartyOverTest, AResultAfterTheLeaguesEndSettlesItByTheLadderAsItStoodThen) {
    MyPartyLogic::savePartyEnrollInformation(LeagueType::Bronze);
    MyPartyLogic::RefreshPartyRank();
    // Puts the rivals at 100 and the player at 0, which makes the player last. The assertion below
    // makes sure that last is far enough down to earn a different band from the first.
    for (UDPartyRank& row : user.uDPartyRanks()) row.partyScore = row.playerId > 0 ? 100 : 0;
    ASSERT_GT(MyPartyLogic::getPartyRank(), 5);

    WallClock::setUnixSeconds(user.partySettlementTime() + 60);
    // Adding the 1000 first would lift the player over every rival at 100. The season therefore
    // has to be settled before the match's score is counted, and the score still has to be in the
    // record afterwards.
    open(1, 1000);
    // The last place's band, not the first's, which the match's score would have bought.
    EXPECT_EQ(user.uDPartyReward().ticketType, 1);
    EXPECT_EQ(user.uDPartyReward().gemReward, 0);
    EXPECT_EQ(user.partyHarpoonsScore(), 1000);
}

TEST_F(PartyOverTest, ThePlaceIsByLifeWithTheScoreBreakingTies) {
    RoleManage& roles = *RoleManage::Instance();
    PlayerBase& player = Node::create("Player").add<PlayerBase>();
    player.isPlayer = true;
    player.InitControl(nullptr);
    roles.MyControlPlayer = &player;
    // The player is listed first, so a place taken from the order of the list would come out
    // wrong.
    roles.RoleControls = {&player};
    struct Rival {
        float life;
        int score;
    };
    // The player: life 50, score 300. Ahead: more life, or the same life and more score.
    for (const Rival r : {Rival{80, 10}, Rival{50, 400}, Rival{50, 200}, Rival{20, 900}}) {
        EnemyBase& bot = Node::create("Bot").add<EnemyBase>();
        bot.InitControl(nullptr);
        bot.setLife(r.life);
        bot.setVolume(r.score);
        roles.RoleControls.push_back(&bot);
    }
    player.setLife(50);
    player.setVolume(300);
    // Opened with show() and not showResult(), so the window has to find the place and score
    // itself; third place then pays one cup.
    result().show();
    EXPECT_EQ(text<UIPartyOver>("Window/rankIcon/ranknumber"), "3");
    EXPECT_EQ(text<UIPartyOver>("Window/Stats/Score/scoreNumber"), "300");
    EXPECT_EQ(user.partyMoney(), 1);
}

}  // namespace
