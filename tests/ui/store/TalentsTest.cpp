/*
 * Drives the talent draw and the store's talent tab through a simulated player, checking stored
 * records, window state and sent events after each step. A talent's path runs from the draw's pool
 * through choose and grant into the player's record, then to the store, where it flies to its row.
 * Talents that pay at once end at the grant and open no store. Most tests first put the player's
 * counters in place, because the windows read them when shown. Time moves only when a test runs
 * frames or sets the wall clock, so delays and cooldowns are stepped through explicitly.
 */
#include <map>
#include <set>

#include "engine/canvas/Button.h"
#include "engine/canvas/Label.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "game/rules/MyGlobal.h"
#include "ui/store/StoreFixture.h"
#include "ui/store/TalentShopItem.h"

namespace {

using testing::ElementsAre;
using Q = UISelectTalent::Quality;

/// The store and the draw over a player at record 6, past the talent lesson's gate.
class TalentsTest : public StoreFixture {
protected:
    // The record goes in before the board is rebuilt, since the board built by the base fixture
    // predates it. Both subscriptions are made under the store's key, which is how the base
    // destructor finds them to take them off.
    TalentsTest() {
        user.setCurremtMaxRoleId(6);
        board->initCompose();
        GameEvents::OnOpenRoad.subscribe(store, [this](bool open) { road.push_back(open); });
        GameEvents::OnPushRun.subscribe(store, [this] { ++queueRuns; });
    }

    /// Opens the draw on a stored set.
    void drawOffering(std::array<std::pair<int, int>, 3> set) {
        // The three slots and the state must be stored before show(). State 2 makes the draw
        // present this set, where the re-roll test stores 0 to get a newly rolled one. A completed
        // grant leaves the state at 0.
        for (int slot = 0; slot < 3; ++slot) user.setOpenTalentType(slot, set[slot].first, set[slot].second);
        user.setOpenBuyTalent(2);
        draw->show();
    }
    // Being a set, it folds repeated ids together, so a size of 3 also proves that the three
    // offers differ.
    std::set<int> drawnIds() const {
        std::set<int> ids;
        for (const SelectData& choice : draw->drawn()) ids.insert(choice.talentId);
        return ids;
    }
    Node& area(std::string_view part) const {
        return store->node().child("Window/Bg/Contents/Talents/BuyTalent/" + std::string(part));
    }

    /// Ends any lesson on screen and leaves exactly these done.
    void lessonsDone(std::vector<int> done) {
        // The loop has no step of its own: it ends only because TryOverGuide takes the current
        // lesson off. Ending lessons comes before the done list is replaced, so nothing recorded
        // by ending them stays in that list.
        for (GuideManage& guide = GuideManage::Instance(); guide.Guide();) guide.TryOverGuide();
        user.OverGuide() = std::move(done);
        // Called for its side effect: it empties the recorded screen log, so the next lessons()
        // returns only what is asked from here on.
        lessons();
    }
    /// Opens the store for a granted talent and waits out its arrival.
    void arrived(int talentId) {
        store->Show(talentId, Q::Blue);
        // 120 frames, enough for the delay and the flight to end and the mask to lift, so the next
        // press meets a settled store.
        runSeconds(2);
    }
    /// The lowest and highest world height of a node.
    static std::pair<float, float> span(const Node& node) {
        // Converting to world height lets nodes under different parents be compared. Only points
        // at x = 0 are converted, so this is the full extent just for nodes that are not rotated,
        // and low comes first only while the scale is positive.
        const Rect rect = node.rect();
        return {node.toWorld(Vec3(0, rect.min.y, 0)).y, node.toWorld(Vec3(0, rect.max.y, 0)).y};
    }
    // Finds the copy by the start of its name and returns null when the fly layer holds none,
    // which the tests use to tell that the arrival has been cleaned up.
    Node* flyingCopy() const {
        for (int i = 0; i < flyLayer->childCount(); ++i)
            if (flyLayer->childAt(i).name().starts_with("Icon")) return &flyLayer->childAt(i);
        return nullptr;
    }

    // The values sent by OnOpenRoad in order: true gives the lobby its bar back, false covers it.
    // Tests clear it after their setup so that only later events count.
    std::vector<bool> road;
    int queueRuns = 0;
};

TEST_F(TalentsTest, QualitiesRollGoldThreePurpleSixteenAndBlueTheRestOfAHundred) {
    std::map<int, int> counts;
    // Each roll from 0 to 99 is taken once, so the counts are the exact shares and no luck is
    // involved.
    for (int roll = 0; roll < 100; ++roll) ++counts[UISelectTalent::qualityOfRoll(roll)];
    EXPECT_EQ(counts, (std::map<int, int>{{Q::Blue, 81}, {Q::Purple, 16}, {Q::Gold, 3}}));
    // These three sit on the borders: 0 to 2 is gold (3 rolls), 3 to 18 purple (16) and 19 to 99
    // blue (81).
    EXPECT_EQ(UISelectTalent::qualityOfRoll(2), Q::Gold);
    EXPECT_EQ(UISelectTalent::qualityOfRoll(3), Q::Purple);
    EXPECT_EQ(UISelectTalent::qualityOfRoll(19), Q::Blue);
}

TEST_F(TalentsTest, DrawnTalentsLeaveThePoolUntilItRunsLowAcrossOpenings) {
    user.setIsBuySvip(true);  // re-rolls without a video
    draw->show();
    // Ten talents less the three on offer leave 7, and the first re-roll takes 3 more to leave 4.
    // At 4 the next re-roll fills the pool to ten before drawing, which gives 7 again.
    EXPECT_EQ(draw->pool().size(), 7u);
    EXPECT_EQ(drawnIds().size(), 3u);
    std::set<int> seen = drawnIds();
    draw->reroll();
    EXPECT_EQ(draw->pool().size(), 4u);
    for (int id : drawnIds()) EXPECT_FALSE(seen.contains(id)) << id;
    EXPECT_EQ(draw->rerollsLeft(), 2);
    draw->reroll();
    EXPECT_EQ(draw->pool().size(), 7u);  // filled with all ten again first
    // A new opening shows the stored set and keeps the pool.
    const std::vector<SelectData> stored = draw->drawn();
    draw->close();
    draw->show();
    EXPECT_EQ(draw->pool().size(), 7u);
    ASSERT_EQ(draw->drawn().size(), 3u);
    for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(draw->drawn()[slot].talentId, stored[slot].talentId);
    // Two re-rolls were used before closing, so 3 here shows that a new opening restores the
    // allowance although the offered set stays.
    EXPECT_EQ(draw->rerollsLeft(), 3);
}

TEST_F(TalentsTest, AfterAReRollOnePlaceIsAlwaysPurple) {
    user.setIsBuySvip(true);
    for (int seed = 1; seed <= 30; ++seed) {
        Random::seed(seed);
        // Without this reset a later round could show the set stored by the round before instead
        // of rolling its own.
        user.setOpenBuyTalent(0);
        draw->show();
        draw->reroll();
        int purple = 0;
        // The comparison adds 0 or 1. The check below asks for at least one, because the other
        // places may roll purple as well.
        for (const SelectData& choice : draw->drawn()) purple += choice.talentLevelIndex == Q::Purple;
        EXPECT_GE(purple, 1) << "seed " << seed;
        draw->close();
    }
}

TEST_F(TalentsTest, GrantsAddTheQualitysNumberAndLevelsOnceOrDoubled) {
    struct Case {
        int talent, quality;
        bool doubled;
        float value;
        int levels;
    };
    // Talent 2's purple number is 20; talent 7's gold one -90 is taken a tenth at a time.
    const Case cases[] = {{2, Q::Purple, false, 20, 2},
                          {2, Q::Purple, true, 40, 4},
                          {7, Q::Gold, false, 9, 3},
                          {7, Q::Gold, true, 18, 6}};
    // With this flag the doubled grant pays within the call, so the results can be checked without
    // running a frame or playing a video.
    user.setIsBuySvip(true);
    for (const Case& c : cases) {
        // Clears what the previous case gained; otherwise the doubled purple case would end at 20
        // + 40 = 60 rather than 40.
        user.getTalentData(c.talent) = UDTalent{c.talent, 0, 0, 0, 0};
        drawOffering({{{c.talent, c.quality}, {1, Q::Blue}, {3, Q::Blue}}});
        draw->choose(0);
        EXPECT_TRUE(draw->node().child("RewardPanel").activeSelf());
        draw->grant(c.doubled);
        draw->grant(c.doubled);  // a second press grants nothing more
        EXPECT_FLOAT_EQ(user.getTalentData(c.talent).talentValue, c.value) << c.talent << c.doubled;
        EXPECT_EQ(user.getTalentData(c.talent).talentLevel, c.levels) << c.talent << c.doubled;
        EXPECT_EQ(user.openBuyTalent(), 0);
        EXPECT_FALSE(draw->IsShow());
        // A lasting talent lands in the store's talent tab, lit up.
        EXPECT_TRUE(store->IsShow());
        EXPECT_EQ(store->storeType, UIFishStore::TalentTab);
        EXPECT_EQ(store->isTalentComingId, c.talent);
        // Closed so that the next round's IsShow check proves that its own grant opened the store.
        store->close();
    }
    // A lasting talent opens the store instead of letting the queue run on, so none of the four
    // grants may send the event.
    EXPECT_EQ(queueRuns, 0);
}

TEST_F(TalentsTest, TheSingleGrantGivesTheLobbyItsBarBackAsTheDoubledOneDoes) {
    drawOffering({{{5, Q::Blue}, {1, Q::Blue}, {3, Q::Blue}}});
    // Drops what showing the draw sent, leaving only the events of the grant and the closings.
    road.clear();
    draw->choose(0);
    draw->grant(false);
    // The draw gives the bar back; the store that opens on the talent covers the lobby again, and gives it back.
    EXPECT_THAT(road, ElementsAre(true, false));
    runSeconds(2);
    store->onCloseButton();
    EXPECT_THAT(road, ElementsAre(true, false, true));
}

TEST_F(TalentsTest, TheDoubledGrantWaitsForItsVideoAndAClosedVideoGivesNothing) {
    drawOffering({{{10, Q::Blue}, {1, Q::Blue}, {3, Q::Blue}}});
    user.setDiamonds(0);
    draw->choose(0);
    draw->grant(true);
    // The card opens some frames after the request. The limit of ten lets a card that never comes
    // fail at the assertion instead of hanging the test.
    for (int i = 0; i < 10 && !UIAdCard::instance().isOpen(); ++i) Scene::runFrame(1.0 / 60);
    ASSERT_TRUE(UIAdCard::instance().isOpen());
    UIAdCard::instance().child<Button>("Window/CloseBtn").onClick.raise();
    runSeconds(1);
    EXPECT_EQ(user.diamonds(), 0);
    EXPECT_TRUE(draw->IsShow());

    draw->grant(true);
    watchVideo();
    // The balance started at 0 and the closed video paid nothing, so 80 is the whole of the second
    // grant.
    EXPECT_EQ(user.diamonds(), 80);  // twice blue's 40
    EXPECT_FALSE(draw->IsShow());
    // Talents that pay at once open no store, and let the queue go on.
    EXPECT_FALSE(store->IsShow());
    EXPECT_EQ(queueRuns, 1);
}

TEST_F(TalentsTest, TheWindfallPaysHoursOfBoardIncome) {
    GameConfig::allPerSecondIncome = BigInt(100.0);
    const BigInt before = user.money();
    drawOffering({{{9, Q::Purple}, {1, Q::Blue}, {3, Q::Blue}}});
    EXPECT_EQ(draw->drawn()[0].talentValue, "2");  // shown in hours
    draw->choose(0);
    draw->grant(false);
    // Two hours are 7200 seconds, and at 100 a second that pays 720000. The test runs no frames
    // between reading the balance and this check, so only the grant should move it.
    EXPECT_EQ(user.money(), before + BigInt(100.0 * 7200));
    // The income is shared by the whole process and would carry over into later tests.
    GameConfig::allPerSecondIncome = BigInt();
}

TEST_F(TalentsTest, DrawsCostMoreGemsUpToFiveHundredAndNeedADrawInHand) {
    // The extra parentheses are needed because the macro would split its arguments at the commas
    // inside the braces. The prices start at 0 for the first draw, and the sixth and ninth steps
    // both stand at the 500 limit.
    EXPECT_THAT((std::vector{MyGlobal::getBuyTalentNeedGem(0), MyGlobal::getBuyTalentNeedGem(1),
                             MyGlobal::getBuyTalentNeedGem(5), MyGlobal::getBuyTalentNeedGem(6),
                             MyGlobal::getBuyTalentNeedGem(9)}),
                ElementsAre(0, 50, 400, 500, 500));
    // Six draws bought make the next one cost 500, so 499 gems fall short by exactly one.
    user.setBuyTalentNumber(6);
    user.setDiamonds(499);
    // Shows the talent tab with no talent arriving, so no mask is in the way of the presses that
    // follow.
    store->Show(0, 0, true);
    store->buyTalent();  // no draw in hand
    user.setUseTalentNumber(1);
    store->buyTalent();  // too few gems
    EXPECT_EQ(user.diamonds(), 499);
    EXPECT_EQ(user.useTalentNumber(), 1);
    EXPECT_FALSE(draw->IsShow());

    user.setDiamonds(600);
    store->buyTalent();
    // The second press must change nothing: 600 - 500 leaves 100 gems, the one draw in hand is
    // spent, and the count goes from 6 to 7 only.
    store->buyTalent();
    EXPECT_EQ(user.diamonds(), 100);
    EXPECT_EQ(user.useTalentNumber(), 0);
    EXPECT_EQ(user.buyTalentNumber(), 7);
    EXPECT_EQ(user.buyTalentCount(), UIFishStore::boughtCooldown);
    EXPECT_TRUE(draw->IsShow());
    EXPECT_FALSE(store->IsShow());
}

TEST_F(TalentsTest, TheFirstDrawIsFreeAndLeavesTheDrawsInHand) {
    user.setUseTalentNumber(2);
    store->Show(0, 0, true);
    EXPECT_TRUE(area("FreeBtn").activeSelf());
    EXPECT_FALSE(area("BuyTalentBtn").activeSelf());
    store->freeTalent();
    EXPECT_EQ(user.useTalentNumber(), 2);
    // The free draw still counts as one bought, which is what makes the next one cost 50 gems.
    EXPECT_EQ(user.buyTalentNumber(), 1);
    EXPECT_EQ(user.buyTalentCount(), UIFishStore::freeCooldown);
    EXPECT_TRUE(draw->IsShow());
}

TEST_F(TalentsTest, TheCooldownRunsOnWhileTheStoreIsClosed) {
    // A count of 1 gets past the free draw, and the draw in hand below keeps the buy button
    // uncovered once the cooldown ends.
    user.setBuyTalentNumber(1);
    user.setUseTalentNumber(1);
    user.setBuyTalentCount(100);
    user.setLastOpenTalentTime(WallClock::unixSeconds());
    store->Show(0, 0, true);
    EXPECT_TRUE(area("counttime").activeSelf());
    EXPECT_TRUE(area("AdBtn").activeSelf());
    EXPECT_FALSE(area("BuyTalentBtn").activeSelf());
    EXPECT_EQ(area("counttime").get<Label>().text(), "01:40");
    store->onCloseButton();

    // Only the clock moves while the store is closed. On opening, the 40 seconds since the stored
    // time come off 100, leaving 60; the next 60 bring it to 0.
    WallClock::setUnixSeconds(WallClock::unixSeconds() + 40);
    store->Show(0, 0, true);
    EXPECT_EQ(user.buyTalentCount(), 60);
    EXPECT_EQ(area("counttime").get<Label>().text(), "01:00");
    store->onCloseButton();

    WallClock::setUnixSeconds(WallClock::unixSeconds() + 60);
    store->Show(0, 0, true);
    EXPECT_FALSE(area("counttime").activeSelf());
    EXPECT_TRUE(area("BuyTalentBtn").activeSelf());
    EXPECT_FALSE(area("BuyTalentBtn/Hide").activeSelf());
}

TEST_F(TalentsTest, AVideoSkipsTheCooldownAndAClosedOneLetsItRunOn) {
    user.setBuyTalentNumber(1);
    user.setBuyTalentCount(600);
    user.setLastOpenTalentTime(WallClock::unixSeconds());
    store->Show(0, 0, true);
    store->skipCooldown();
    for (int i = 0; i < 10 && !UIAdCard::instance().isOpen(); ++i) Scene::runFrame(1.0 / 60);
    ASSERT_TRUE(UIAdCard::instance().isOpen());
    UIAdCard::instance().child<Button>("Window/CloseBtn").onClick.raise();
    runSeconds(2);
    EXPECT_TRUE(store->startCounttime);
    EXPECT_TRUE(area("counttime").activeSelf());
    // The two bounds together show that the count went on running after the closed video and was
    // not skipped: a few seconds are gone, not the whole 600.
    EXPECT_LT(user.buyTalentCount(), 600);
    EXPECT_GT(user.buyTalentCount(), 590);

    store->skipCooldown();
    watchVideo();
    EXPECT_EQ(user.buyTalentCount(), 0);
    EXPECT_FALSE(store->startCounttime);
    EXPECT_TRUE(area("BuyTalentBtn").activeSelf());
    EXPECT_FALSE(area("AdBtn").activeSelf());
    // With no draw in hand the buy button stays covered.
    EXPECT_TRUE(area("BuyTalentBtn/Hide").activeSelf());
}

TEST_F(TalentsTest, AGrantedTalentArrivesAtItsRowWhileTheButtonsWait) {
    user.getTalentData(2);
    user.setTalentData(2, 20, 2);
    // Two gains of two levels make level 4. The row starts at 4 - 2 = Lv2 and changes to Lv4 only
    // after the talent has landed.
    user.setTalentData(2, 40, 2);  // the last gain: two levels
    // A draw in hand and plenty of gems leave the running arrival as the only reason for the
    // purchase below to be refused.
    user.setUseTalentNumber(1);
    user.setBuyTalentNumber(1);
    user.setDiamonds(1000);
    store->Show(2, Q::Purple);
    TalentShopItem& row = *store->talentRows().at(1);
    EXPECT_EQ(row.node().child<Label>("Level").text(), "Lv2");
    EXPECT_TRUE(store->node().child("Window/Bg/Mask").activeSelf());
    store->buyTalent();
    EXPECT_EQ(user.useTalentNumber(), 1);
    // runSeconds cuts the time down to whole frames, so the extra 0.1 seconds, about six frames,
    // carries it past the end of the flight.
    runSeconds(UIFishStore::arrivalDelay + UIFishStore::arrivalFlight + 0.1);
    EXPECT_FALSE(store->node().child("Window/Bg/Mask").activeSelf());
    // The effect follows the quality: purple lights this one, while the gold arrival in the next
    // test lights shengji_cheng.
    EXPECT_TRUE(row.node().child("Eff/shengji_zi").activeSelf());
    EXPECT_FALSE(row.node().child("Eff/shengji_lan").activeSelf());
    storeShot("talent-arrival");
    runSeconds(UIFishStore::levelPopDelay + UIFishStore::newLevelDelay + 0.1);
    EXPECT_EQ(row.node().child<Label>("Level").text(), "Lv4");
}

TEST_F(TalentsTest, TheArrivalFliesATalentIntoACopyThatStaysOnTheRowIcon) {
    store->Show(2, Q::Gold);
    Node& icon = store->talentRows().at(1)->node().child("Icon");
    runSeconds(UIFishStore::arrivalDelay + 0.05);
    Node* copy = flyingCopy();
    ASSERT_NE(copy, nullptr);
    EXPECT_NEAR(glm::distance(copy->position(), icon.position()), 0, 0.5);
    ASSERT_EQ(flyLayer->childCount(), 2);
    // The layer holds just the copy and the flying talent, so whichever child is not the copy is
    // the one in flight.
    Node& flying = flyLayer->childAt(copy == &flyLayer->childAt(0) ? 1 : 0);
    EXPECT_NEAR(glm::distance(flying.localPosition(), Vec3(-430, 720, 0)), 0, 0.5);
    runSeconds(0.3);
    EXPECT_NEAR(glm::distance(copy->position(), icon.position()), 0, 0.5);
    // The talent has left its starting place while the copy is still on the row icon, which tells
    // the two apart.
    EXPECT_GT(glm::distance(flying.localPosition(), Vec3(-430, 720, 0)), 10);
    EXPECT_TRUE(store->istalentGuide);
    // Settling for 0 seconds takes the picture in mid-flight; the default wait of 0.6 would let
    // the talent land first.
    storeShot("talent-flight", 0);
    runSeconds(0.5);
    EXPECT_EQ(flyingCopy(), nullptr);
    EXPECT_FALSE(store->istalentGuide);
    EXPECT_TRUE(store->talentRows().at(1)->node().child("Eff/shengji_cheng").activeSelf());
    EXPECT_TRUE(playing("TalentEff"));
}

TEST_F(TalentsTest, ClosingDuringTheArrivalTakesItsCopyAwayAndPlaysNoMore) {
    store->Show(2, Q::Gold);
    runSeconds(UIFishStore::arrivalDelay + 0.1);
    ASSERT_NE(flyingCopy(), nullptr);
    store->close();
    // Runs well past the moment of landing, so a step of the arrival still pending after the close
    // would show itself here.
    runSeconds(1.5);
    EXPECT_EQ(flyingCopy(), nullptr);
    EXPECT_FALSE(playing("TalentEff"));
    // Opening again without a talent checks that neither the guide flag nor the mask is left over
    // from the interrupted arrival.
    store->Show(0, 0, true);
    EXPECT_FALSE(store->istalentGuide);
    EXPECT_FALSE(store->node().child("Window/Bg/Mask").activeSelf());
}

TEST_F(TalentsTest, TheGrantedRowIsInSightWhereverItIsInTheList) {
    const auto [bottom, top] = span(store->node().child("Window/Bg/Contents/Talents/TalentsContent/Viewport"));
    for (int id = 1; id <= UISelectTalent::lastLasting; ++id) {
        store->Show(id, Q::Blue);
        runSeconds(0.4);
        const auto [low, high] = span(store->talentRows().at(id - 1)->node());
        // The half unit on either side absorbs rounding in the world heights.
        EXPECT_GE(low, bottom - 0.5f) << id;
        EXPECT_LE(high, top + 0.5f) << id;
        // Together with the 0.4 seconds above this makes two, so each arrival ends before the
        // store closes and the next id is shown.
        runSeconds(1.6);
        store->close();
    }
}

TEST_F(TalentsTest, ATalentStoreBelowRecordFiveOpensOnFishWithoutTheMask) {
    user.setCurremtMaxRoleId(4);
    store->Show(2, Q::Blue);
    EXPECT_EQ(store->storeType, UIFishStore::FishTab);
    // Nothing arrives on the fish tab, so a mask raised here would have no landing to lift it.
    EXPECT_FALSE(store->node().child("Window/Bg/Mask").activeSelf());
    store->onCloseButton();
    EXPECT_FALSE(store->IsShow());
}

TEST_F(TalentsTest, TheDrawGivesTheBarBackOnceHoweverItCloses) {
    draw->show();
    road.clear();
    WindowManage::Instance().closeCurrentWindow();
    // The window manager has already closed the draw, so this second close must send no event; the
    // list would otherwise hold two.
    draw->close();
    EXPECT_THAT(road, ElementsAre(true));
}

TEST_F(TalentsTest, TheDrawLessonOffersAFixedSet) {
    ASSERT_TRUE(GuideManage::Instance().TryDoGuide(UISelectTalent::fixedSetGuide));
    user.setOpenBuyTalent(1);
    draw->show();
    std::vector<std::pair<int, int>> offered, stored;
    for (const SelectData& choice : draw->drawn()) offered.emplace_back(choice.talentId, choice.talentLevelIndex);
    for (int slot = 0; slot < 3; ++slot) {
        // The result of find is used without a check, so the lesson must have stored all three
        // slots by now.
        const UDOpenTalent& entry = *user.getOpenTalentType().find(slot);
        stored.emplace_back(entry.talentId, entry.quality);
    }
    const std::vector<std::pair<int, int>> lesson{{2, Q::Blue}, {1, Q::Purple}, {3, Q::Blue}};
    EXPECT_EQ(offered, lesson);
    EXPECT_EQ(stored, lesson);
    // The lesson's set is given, not drawn, so the pool is never filled.
    EXPECT_TRUE(draw->pool().empty());
}

TEST_F(TalentsTest, ClosingAfterAHintedTalentTriesTheNextBattleLesson) {
    struct Case {
        int talentId;
        std::vector<int> done;
        std::vector<std::string> asked;
    };
    // The first of lessons 13, 19, 20 and 21 that is not yet done is the one asked for. With all
    // four done nothing is asked, and talent 3 is not a hinted one, so it asks for none either.
    const Case cases[] = {
        {1, {}, {"guide 13 false"}},           {2, {13}, {"guide 19 false"}}, {5, {13, 19}, {"guide 20 false"}},
        {7, {13, 19, 20}, {"guide 21 false"}}, {7, {13, 19, 20, 21}, {}},     {3, {}, {}},
    };
    for (const Case& c : cases) {
        lessonsDone(c.done);
        user.setGetTalentLeadBattle(2);
        arrived(c.talentId);
        store->onCloseButton();
        EXPECT_EQ(lessons(), c.asked) << c.talentId;
        // A hinted talent uses up one hint, 2 to 1, even when every lesson is already done; talent
        // 3 leaves the count alone.
        EXPECT_EQ(user.getTalentLeadBattle(), c.talentId == 3 ? 2 : 1) << c.talentId;
    }
    // Once the hints are over, none is tried.
    lessonsDone({});
    user.setGetTalentLeadBattle(-1);
    arrived(2);
    store->onCloseButton();
    EXPECT_TRUE(lessons().empty());

    // A look at the other tab keeps the talent; the free draw forgets it, buying a draw does not.
    lessonsDone({});
    user.setGetTalentLeadBattle(2);
    arrived(2);
    store->selectTab(UIFishStore::FishTab);
    store->selectTab(UIFishStore::TalentTab);
    store->onCloseButton();
    EXPECT_THAT(lessons(), ElementsAre("guide 13 false"));
    lessonsDone({});
    user.setUseTalentNumber(1);
    user.setBuyTalentNumber(1);
    user.setDiamonds(1000);
    arrived(2);
    store->buyTalent();
    ASSERT_TRUE(draw->IsShow());
    EXPECT_EQ(store->isTalentComingId, 2);
    draw->close();
    // Back at no draws bought, so that the next draw is the free one.
    user.setBuyTalentNumber(0);
    arrived(2);
    store->freeTalent();
    EXPECT_EQ(store->isTalentComingId, 0);
}

TEST_F(TalentsTest, AtRecordTwelveClosingAndWindfallsStartThePassLessonFirst) {
    user.setCurremtMaxRoleId(GameConfig::passCheckUnlockLevel);
    user.InitPassCheck();
    // Level 4 and 30 experience are there to be lost: the pass lesson sets them back to 1 and 0,
    // which a fresh record could not show.
    user.setLevelToPasscheck(4);
    user.setExpToPasscheck(30);
    user.setGetTalentLeadBattle(2);
    arrived(2);
    store->onCloseButton();
    EXPECT_THAT(lessons(), ElementsAre("guide 22 false"));
    EXPECT_EQ(user.getLevelForPasscheck(), 1);
    EXPECT_EQ(user.getExpForPasscheck(), 0);
    // The pass lesson took the place of the battle lesson, so no hint was used up.
    EXPECT_EQ(user.getTalentLeadBattle(), 2);

    for (int windfall : {UISelectTalent::goldTalent, UISelectTalent::gemTalent}) {
        lessonsDone({});
        user.setLevelToPasscheck(4);
        std::vector<Vec3> starts;
        // The handler holds a reference to this round's list, so it has to be taken off before the
        // round ends and the list is gone.
        GameEvents::OnSendMainFlyImage.subscribe(store, [&](int kind, Vec3 start) {
            if (kind == windfall) starts.push_back(start);
        });
        drawOffering({{{4, Q::Blue}, {6, Q::Blue}, {windfall, Q::Blue}}});
        // Read before the grant closes the draw. Node names count from 1, so Item_3 is slot 2, the
        // one chosen below.
        const Vec3 icon = draw->node().child("Window/Content/Item_3/Bubble/Icon").position();
        // A position of zero would let a start that was never filled in pass as the right one.
        ASSERT_NE(icon, Vec3(0));
        draw->choose(2);
        draw->grant(false);
        EXPECT_THAT(starts, ElementsAre(icon)) << windfall;
        EXPECT_THAT(lessons(), ElementsAre("guide 22 false")) << windfall;
        EXPECT_EQ(user.getLevelForPasscheck(), 1) << windfall;
        GameEvents::OnSendMainFlyImage.unsubscribe(store);
    }
}

TEST_F(TalentsTest, ShortDrawsOrGemsGiveTheirToasts) {
    user.setBuyTalentNumber(1);
    store->Show(0, 0, true);
    store->buyTalent();
    EXPECT_EQ(toast(), "ui_Prompt_7");
    // With one draw bought the price is 50, so having a draw in hand and 0 gems reaches the second
    // refusal.
    user.setUseTalentNumber(1);
    user.setDiamonds(0);
    store->buyTalent();
    EXPECT_EQ(toast(), "ui_dim_no");
    EXPECT_FALSE(draw->IsShow());
}

TEST_F(TalentsTest, RowsShowEachTypesValueAndRepairALevelMissingFromAnOldRecord) {
    EXPECT_EQ(TalentShopItem::valueText(3, 6), "6%");
    EXPECT_EQ(TalentShopItem::valueText(4, 15), "15%");
    EXPECT_EQ(TalentShopItem::valueText(6, 9), "9.0");
    EXPECT_EQ(TalentShopItem::valueText(5, 0.75f), "0.75");
    EXPECT_EQ(TalentShopItem::valueText(7, 3), "");
    user.getTalentData(5) = UDTalent{5, 4, 25, 0, 0};  // basics 10
    store->Show(0, 0, true);
    // Opening the store writes the repaired level into the player's record and does not only
    // display it: 25 over basics of 10 is 2.5, which becomes level 3.
    EXPECT_EQ(user.getTalentData(5).talentLevel, 3);
    EXPECT_EQ(store->talentRows().at(4)->node().child<Label>("Level").text(), "Lv3");
    storeShot("talents");
}

}  // namespace
