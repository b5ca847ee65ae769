/*
 * Checks both atlas windows, the folding one and the first, simpler one, on a new player with the
 * shipped tables. Tests write owned fish, the record fish and the current fish into the user data,
 * then show the window, which fills its cards from that data. They read the cards back by fish id.
 * Ordinary fish have ids from 1 up and special fish from 0 down, each kind with its own grid and
 * card type. Folding changes both the order and the number of cards shown, so tests that need the
 * whole grid unfold it first. In the scroll view, position 1 is the top and 0 the far end.
 */
#include <gmock/gmock.h>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Group.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/ScrollView.h"
#include "engine/core/Resources.h"
#include "engine/core/Settings.h"
#include "engine/platform/GameWindow.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "framework/data/DataManage.h"
#include "framework/data/rows/DFish.h"
#include "framework/data/rows/DSkin.h"
#include "framework/events/GameEvents.h"
#include "framework/localization/LanguageTable.h"
#include "framework/localization/LocalizationHelper.h"
#include "framework/windows/WindowManage.h"
#include "game/GameConfig.h"
#include "game/record/UserData.h"
#include "support/ShippedGame.h"
#include "support/TempFolder.h"
#include "ui/atlas/AtlasItem.h"
#include "ui/atlas/CucolorisMaterial.h"
#include "ui/atlas/SpecialAtlas.h"
#include "ui/atlas/UIAtlas.h"
#include "ui/atlas/UIFishAtlas.h"

namespace {

using testing::ElementsAre;

/// The atlas from its template over a new player with the shipped tables and English texts.
class AtlasTest : public testing::Test {
protected:
    // The order matters: the tables come before the player, and the window loader must be in place
    // before the atlas is asked for, since it makes the window from its template.
    AtlasTest() {
        ShippedGame::openTables(profile.path());
        user.Init();
        canvas = &ShippedGame::makeCanvas();
        ShippedGame::openWindows(*canvas);
        atlas = WindowManage::Instance().getWindow<UIAtlas>();
    }
    // Runs before the members are destroyed, so the settings are closed while the profile folder
    // still exists.
    ~AtlasTest() override { Settings::close(); }

    // Adds the fish as owned, then sets its level and experience. A fish never passed here stays
    // locked in these tests.
    void own(int fishId, int level = 1, int exp = 0) {
        user.addFishData(UserData::fishKey(fishId), fishId, true);
        user.setFishExp(fishId, level, exp);
    }
    // The record is the highest ordinary fish reached. The current fish may lie below it or be a
    // special one, such as -1.
    void setRecord(int record, int current) {
        user.setCurremtMaxRoleId(record);
        user.setCurrentRoleId(current);
    }
    /// The ids the shown cards of the ordinary grid stand for, in order.
    std::vector<int> shownOrdinary() const {
        std::vector<int> ids;
        for (const AtlasItem* card : atlas->defaultCards())
            if (card && card->node().activeSelf()) ids.push_back(card->fishId);
        return ids;
    }
    // Also finds cards that are folded away, so finding one says nothing about its being visible.
    // A missing card throws, which fails the test.
    AtlasItem& cardOf(int fishId) const {
        for (AtlasItem* card : atlas->defaultCards())
            if (card && card->fishId == fishId) return *card;
        throw std::runtime_error("no card");
    }
    // Searches by fish id, such as -2, and not by the row number in the skin table.
    SpecialAtlas& specialOf(int fishId) const {
        for (SpecialAtlas* card : atlas->specialCards())
            if (card && card->fishId == fishId) return *card;
        throw std::runtime_error("no card");
    }

    TempFolder profile;
    UserData& user = UserData::Manage();
    Node* canvas = nullptr;
    UIAtlas* atlas = nullptr;
};

TEST_F(AtlasTest, FoldedOrdinaryOrderPutsTheCurrentFishThenTheNextToReach) {
    setRecord(5, 3);
    // With record 5 and current 3, the current fish leads, the unreached 6 to 10 follow upwards,
    // and the reached ones close the list downwards without 3.
    EXPECT_THAT(UIAtlas::getDefaultFishsNumber(10, true), ElementsAre(3, 6, 7, 8, 9, 10, 5, 4, 2, 1));
    EXPECT_THAT(UIAtlas::getDefaultFishsNumber(4, false), ElementsAre(1, 2, 3, 4));
    // A special fish on: the highest fish comes first.
    setRecord(5, -1);
    EXPECT_EQ(UIAtlas::getDefaultFishsNumber(10, true).front(), 10);
}

TEST_F(AtlasTest, FoldedSpecialOrderPutsTheCurrentThenOwnedFish) {
    own(-2);
    own(-4);
    setRecord(5, -3);
    const int count = DataManage::count<DSkin>();
    const std::vector<int> ids = UIAtlas::getSpecialFishsNumber(count, true);
    // The list holds skin row numbers, so each is turned into its fish id before comparing. `at`
    // throws on a short list instead of reading past its end.
    auto fishAt = [&](size_t i) { return DataManage::row<DSkin>(ids.at(i)).preId; };
    // Walking down from the last row, an owned fish goes in behind the first entry, which by then may be a locked one.
    EXPECT_EQ(fishAt(0), -3);
    // With L as the last row, the list grows from L, ... to L, -4, ... when the owned -4 is met.
    // The current -3 then goes to the front, and the owned -2 slips in behind it, giving -3, -2,
    // L, -4.
    EXPECT_EQ(fishAt(1), -2);
    EXPECT_EQ(fishAt(2), DataManage::row<DSkin>(count).preId);
    EXPECT_EQ(fishAt(3), -4);
    EXPECT_EQ(fishAt(4), DataManage::row<DSkin>(count - 1).preId);
    EXPECT_EQ(static_cast<int>(ids.size()), count);
}

TEST_F(AtlasTest, ShowFoldsToSixCardsAndUnfoldsToAllInIdOrder) {
    setRecord(5, 3);
    own(3, 4, 10);
    atlas->show();
    // The first six of the folded order, which is led by the current fish.
    EXPECT_THAT(shownOrdinary(), ElementsAre(3, 6, 7, 8, 9, 10));
    EXPECT_EQ(atlas->node().child("Window/Bg/AtlasContent/Viewport/Content/Ordinary/Grid").size().y,
              UIAtlas::foldedDefaultHeight);
    atlas->OnClickdefaultMore();
    const int count = DataManage::count<DFish>();
    EXPECT_EQ(static_cast<int>(shownOrdinary().size()), count);
    EXPECT_EQ(shownOrdinary().front(), 1);
    // Unfolded, the grid's height follows its rows: two rows would give 2 * 292 - 10 = 574.
    EXPECT_EQ(atlas->node().child("Window/Bg/AtlasContent/Viewport/Content/Ordinary/Grid").size().y,
              UIAtlas::rowsFor(count) * 292.0f - 10);
    // The next show folds again.
    atlas->close();
    // Unfolding is not remembered from one opening to the next.
    atlas->show();
    EXPECT_EQ(shownOrdinary().size(), 6u);
}

TEST_F(AtlasTest, CardsShowOwnedAndLockedFishTheirLevelAndWaitingRewards) {
    setRecord(10, 7);
    own(7, 5, 12);
    // The reward flag is text: "0" is still waiting and raises the red point, "1" has been
    // claimed. Fish 7 and 10 differ in this, and both are past the first reward.
    user.setFishRewardIsGet(7, 0, "0");
    own(10, 6, 0);
    user.setFishRewardIsGet(10, 0, "1");
    atlas->show();
    atlas->OnClickdefaultMore();
    AtlasItem& seven = cardOf(7);
    EXPECT_TRUE(seven.node().child("RedPoint").activeSelf());
    EXPECT_TRUE(seven.node().child("Box/Highlight").activeSelf());
    EXPECT_FALSE(seven.node().child("Box/Mark").activeSelf());
    // The badge shows the fish's level, 5, whereas the "Lv.07" in the name below is its id, padded
    // to two digits.
    EXPECT_EQ(seven.node().child<Label>("LvlIcon/LvlText").text(), "5");
    EXPECT_THAT(seven.node().child<Label>("Box/LevelBox/LastName").text(), testing::StartsWith("Lv.07["));
    // Claimed at 5, nothing more until 10.
    EXPECT_FALSE(cardOf(10).node().child("RedPoint").activeSelf());
    AtlasItem& locked = cardOf(12);
    EXPECT_TRUE(locked.node().child("Box/Mark").activeSelf());
    EXPECT_FALSE(locked.node().child("Box/LevelBox").activeSelf());
    EXPECT_TRUE(locked.node().child<Image>("Box/FishIcon").flat());
    EXPECT_EQ(AtlasItem::lastName(12, "Shark"), "Lv.12[Shark]");
    EXPECT_EQ(AtlasItem::lastName(9, "Eel"), "Lv.09[Eel]");
}

TEST_F(AtlasTest, TheNameOnACardFollowsAChangeOfLanguage) {
    // This test reads the language table directly, so it must be filled from the baked data first.
    // Otherwise the German text would be empty and the assertion below would stop the test.
    DataInitHelper::Deserialize(*Resources::read("Data.bytes"));
    setRecord(5, 3);
    own(3);
    atlas->show();
    const Label& shown = cardOf(3).node().child<Label>("Box/LevelBox/LastName");
    // A copy, because the label's own text changes under the reference when the language does. The
    // window is not shown again, so the label has to follow by itself.
    const std::string english = shown.text();
    LocalizationHelper::setCurrentLanguage(Language::German);
    const std::string german = LanguageTable::Ins().text(DataManage::row<DFish>(3).name, "German");
    ASSERT_FALSE(german.empty());
    EXPECT_EQ(shown.text(), AtlasItem::lastName(3, german));
    EXPECT_NE(shown.text(), english);
    LocalizationHelper::setCurrentLanguage(Language::English);
    EXPECT_EQ(shown.text(), english);
}

TEST_F(AtlasTest, CardsScrolledOutOfSightAreNotDrawnAndComeBackWhenScrolledTo) {
    setRecord(5, 3);
    atlas->show();
    atlas->OnClickdefaultMore();
    atlas->OnClickspecialMore();
    Scene::runFrame(1.0 / 60);
    Scene::runFrame(1.0 / 60);
    const int last = DataManage::count<DFish>();
    EXPECT_EQ(cardOf(1).node().getOrAdd<Group>().opacity(), 1);
    EXPECT_EQ(cardOf(last).node().getOrAdd<Group>().opacity(), 0);
    // The last node in the grid and not the last entry of the card list, since the order on screen
    // can differ from the order in that list.
    Node& lastSpecial = *atlas->specialCards().back()->node().parent()->children().back();
    EXPECT_EQ(lastSpecial.getOrAdd<Group>().opacity(), 0);
    // To the far end of the list.
    atlas->node().child<ScrollView>("Window/Bg/AtlasContent").setVerticalPosition(0);
    Scene::runFrame(1.0 / 60);
    Scene::runFrame(1.0 / 60);
    EXPECT_EQ(cardOf(1).node().getOrAdd<Group>().opacity(), 0);
    EXPECT_EQ(lastSpecial.getOrAdd<Group>().opacity(), 1);
}

TEST_F(AtlasTest, EveryOpeningStartsStillAtTheTopOfTheList) {
    setRecord(5, 3);
    atlas->show();
    atlas->OnClickdefaultMore();
    ScrollView& scroll = atlas->node().child<ScrollView>("Window/Bg/AtlasContent");
    Node& content = scroll.content();
    // Left wheeling down towards the far end, then closed and opened again.
    scroll.setVerticalPosition(0.5f);
    PointerEvent wheel;
    wheel.wheel = Vec2(0, -3);
    // The event goes in through the interface that wheel input uses, which leaves the list in
    // motion when the window closes.
    static_cast<WheelHandler&>(scroll).onWheel(wheel);
    Scene::runFrame(1.0 / 60);
    atlas->btnCallBack_closeBtn();
    atlas->show();
    const float top = content.anchoredPosition().y;
    EXPECT_EQ(scroll.verticalPosition(), 1);
    // `rect` is relative to the content itself, so its position is added before its upper edge is
    // compared with that of the viewport.
    EXPECT_NEAR(content.rect().max.y + content.localPosition().y, scroll.viewport().rect().max.y, 0.5f);
    // Half a second of frames: speed left over from the wheel would show up as a shifted position.
    for (int frame = 0; frame < 30; ++frame) Scene::runFrame(1.0 / 60);
    EXPECT_EQ(content.anchoredPosition().y, top);
}

TEST_F(AtlasTest, RewardBandsFollowTheLevel) {
    const int levels[] = {1, 5, 6, 10, 11, 15, 16, 20, 21};
    // Bands are five levels wide, tested at both edges: 5 is still in band 0 and 6 starts band 1.
    // Level 21 lies past the last band and gives 0 again.
    const int bands[] = {0, 0, 1, 1, 2, 2, 3, 3, 0};
    for (size_t i = 0; i < std::size(levels); ++i) EXPECT_EQ(AtlasItem::getBarIndex(levels[i]), bands[i]) << levels[i];
}

TEST_F(AtlasTest, SpecialCardsFlagAnOwnedFishWithoutExperienceAndTintTheLockedRed) {
    // Fish 0 is a special fish too. Owned with no experience it carries the red point, while -1
    // with 10 experience does not, and -2 is left locked.
    own(0, 1, 0);
    own(-1, 3, 10);
    setRecord(5, 1);
    atlas->show();
    EXPECT_TRUE(specialOf(0).node().child("RedPoint").activeSelf());
    EXPECT_FALSE(specialOf(-1).node().child("RedPoint").activeSelf());
    SpecialAtlas& locked = specialOf(-2);
    EXPECT_TRUE(locked.node().child("Box/Mark").activeSelf());
    EXPECT_TRUE(locked.node().child<Image>("Box/FishIcon").flat());
    // Each kind of card has a material of its own, so the tint of locked special fish leaves the
    // ordinary ones alone.
    EXPECT_EQ(SpecialAtlas::cucolorisMaterial().colorText(), "#712e1b");
    EXPECT_EQ(AtlasItem::cucolorisMaterial().colorText(), "#133f70");
}

TEST_F(AtlasTest, AFishPastTheTopLevelIsCappedBeforeItShows) {
    const DFish& first = DataManage::row<DFish>(1);
    // The limit is text made of level, colon and experience: "20:300", say, would give top 20 and
    // cap 300. It is read from row 1 but tested on fish 2, so the two must share it.
    const int top = std::stoi(first.maxLevel.substr(0, first.maxLevel.find(':')));
    const int cap = std::stoi(first.maxLevel.substr(first.maxLevel.find(':') + 1));
    setRecord(5, 2);
    own(2, top, cap + 500);
    atlas->show();
    atlas->OnClickdefaultMore();
    // Showing the atlas corrects the stored experience itself, not just the text on the card.
    EXPECT_EQ(user.getFishExp(2), cap);
    EXPECT_THAT(cardOf(2).node().child<Label>("BarFloor/ExpText").text(),
                testing::StartsWith(std::to_string(cap) + "/"));
}

TEST_F(AtlasTest, ATapOpensTheSkinsOnThatFishAndClosingLetsTheQueueGoOn) {
    setRecord(5, 3);
    std::vector<int> opened;
    // Replaces the way to the skins window, so taps only leave the fish id they were made for.
    UIAtlas::openFishSkin = [&](int fishId) { opened.push_back(fishId); };
    int pushes = 0;
    std::vector<bool> road;
    GameEvents::OnPushRun.subscribe(atlas, [&] { ++pushes; });
    GameEvents::OnOpenRoad.subscribe(atlas, [&](bool open) { road.push_back(open); });
    atlas->show();
    cardOf(3).btnCallBack_clickBtn();
    specialOf(-1).btnCallBack_clickBtn();
    atlas->btnCallBack_closeBtn();
    EXPECT_THAT(opened, ElementsAre(3, -1));
    // Opening the atlas sends false and closing it sends true. The queue is pushed once in the
    // whole round.
    EXPECT_THAT(road, ElementsAre(false, true));
    EXPECT_EQ(pushes, 1);
    // Both handlers write to locals of this test, so they must be gone before it returns.
    GameEvents::OnPushRun.unsubscribe(atlas);
    GameEvents::OnOpenRoad.unsubscribe(atlas);
}

TEST_F(AtlasTest, TheFirstAtlasShowsEveryFishInIdOrderAndReusesItsCards) {
    setRecord(5, 3);
    own(3, 4, 10);
    auto* first = WindowManage::Instance().getWindow<UIFishAtlas>();
    first->show();
    const int count = DataManage::count<DFish>();
    ASSERT_EQ(static_cast<int>(first->cards().size()), count);
    // Here the cards stay in id order whatever the current fish is: index 0 holds fish 1, and
    // index 2, checked below, the owned fish 3.
    for (int i = 0; i < count; ++i) EXPECT_EQ(first->cards()[static_cast<size_t>(i)]->fishId, i + 1);
    Node& grid = first->node().child("Window/Bg/AtlasContent/Viewport/Content/OrdinaryFishs");
    EXPECT_EQ(grid.childCount(), count);
    EXPECT_FALSE(first->cards()[2]->node().child("Box/Mark").activeSelf());
    first->btnCallBack_closeBtn();
    first->show();
    // An unchanged child count after a second opening shows that no new cards were added.
    EXPECT_EQ(grid.childCount(), count);
    // Special cards sit in this template under fixed names, and the number on the card matches the
    // one in its node's name.
    EXPECT_EQ(first->node()
                  .child<SpecialAtlas>("Window/Bg/AtlasContent/Viewport/Content/SpecialFishs/Special_9")
                  .specialFishId,
              9);
}

}  // namespace
