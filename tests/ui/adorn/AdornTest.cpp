/*
 * Checks the adornments window, its cells, its turning stick and the new-adornment popup by
 * playing them as a player would on a fresh profile. A test seeds the adornment record, opens the
 * window, then clicks cells or raises the events that the cells and the window listen to. It then
 * reads the outcome from the record, the toast, the window's visibility or a log of steps. That
 * log is filled by hooks in place of the shop and the season pass, so the order of leaving and
 * arriving can be compared. The window ignores clicks just after opening, so tests either wait
 * that time out or use it on purpose.
 */
#include <gmock/gmock.h>

#include <glm/geometric.hpp>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/PointerEvent.h"
#include "engine/scene/Scene.h"
#include "framework/data/rows/DAdorn.h"
#include "framework/widgets/UITips.h"
#include "game/record/UserAdorn.h"
#include "game/rules/AdornSlot.h"
#include "game/rules/MyGlobal.h"
#include "support/ShippedGame.h"
#include "ui/adorn/AdornItem.h"
#include "ui/adorn/AdornRules.h"
#include "ui/adorn/AdornSliding.h"
#include "ui/adorn/UIAdorn.h"
#include "ui/adorn/UIGetAdorn.h"
#include "ui/avatars/Destinations.h"
#include "ui/popups/PopupFixture.h"

namespace {

using AdornRules::CellState;

constexpr int coinPendant = 6;  // 60 coins
// Row ids, while cells are addressed by a child number that starts at 0: row 2 is cell "#1", hence
// the "- 1" in the paths below.
constexpr int shopHeaddress = 2;
constexpr int passHeaddress = 3;  // season 1
constexpr const char* costPanel = "Bg/CostUnit/Window/";

class AdornTest : public PopupFixture {
protected:
    // The adornment data and the toast must exist before a test opens the window or spends coins.
    // The window itself is fetched earlier still, by the member initialiser below.
    AdornTest() {
        MyGlobal::initAdornData();
        tips = &ShippedGame::makeToast(*canvas);
        Destinations::openShop = [this](int panel) { steps.push_back("shop " + std::to_string(panel)); };
        Destinations::openPass = [this] { steps.push_back("pass"); };
    }
    // Both hooks capture this fixture and would outlive it, so they are emptied before it goes.
    ~AdornTest() override {
        Destinations::openShop = {};
        Destinations::openPass = {};
    }

    /// Opens the window and lets its half second of deafness pass.
    void open() {
        adorn.Show(user.currentRoleId(), false);
        Scene::runFor(UIAdorn::inputDelay + 0.1);
    }
    std::string toast() const { return tips->child<Label>("OperTips/Text").text(); }

    UIAdorn& adorn = window<UIAdorn>();
    UserAdorn& record = UserAdorn::Manage();
    std::vector<std::string> steps;
    Node* tips = nullptr;
};

// Walks one pendant through the states its cell can show. The unlocked flag moves it from Buy to
// Equip, and wearing it moves it from Equip to Remove.
TEST_F(AdornTest, EachCellStateFollowsTheRecordAndTheRow) {
    const DAdorn& pendant = DataManage::row<DAdorn>(coinPendant);
    UdAdornInfo& info = record.getUdAdornInfo(coinPendant);
    EXPECT_EQ(AdornRules::cellState(pendant, info), CellState::Buy);
    EXPECT_EQ(AdornRules::cellState(DataManage::row<DAdorn>(shopHeaddress), record.getUdAdornInfo(shopHeaddress)),
              CellState::Go);
    // A copy, so that changing the unlock type and the limit leaves the shared table as it is.
    // Limit 0 gives Cannot and limit 1 gives Go.
    DAdorn festival = pendant;
    festival.unlockType = AdornRules::fromFestival;
    festival.festivalLimit = 0;
    EXPECT_EQ(AdornRules::cellState(festival, info), CellState::Cannot);
    festival.festivalLimit = 1;
    EXPECT_EQ(AdornRules::cellState(festival, info), CellState::Go);
    record.setUdAdornInfo(coinPendant, true, false);
    EXPECT_EQ(AdornRules::cellState(pendant, record.getUdAdornInfo(coinPendant)), CellState::Equip);
    EXPECT_TRUE(AdornRules::showsNewDot(pendant, record.getUdAdornInfo(coinPendant)));
    // The worn slot is given the row's `toDataId`, while the record is looked up by the row's id.
    MyGlobal::setUseAdornId(AdornSlot::Pendant, pendant.toDataId);
    EXPECT_EQ(AdornRules::cellState(pendant, record.getUdAdornInfo(coinPendant)), CellState::Remove);
}

TEST_F(AdornTest, BuyingWithExactlyThePriceLeavesNoCoinsAndOneLessOnlyToasts) {
    const int price = DataManage::row<DAdorn>(coinPendant).cost;
    // The short purse must come first. With 60 as the price, 59 coins leave only the toast, then
    // 60 buy the pendant and leave 0. The other way round, the pendant would already be owned when
    // the refusal is tried and 59 coins would remain at the end.
    for (int coins : {price - 1, price}) {
        record.setHaveAdornMoney(coins);
        open();
        // Raising the event opens the cost panel without going through a cell.
        GameEvents::OnShowBuyAdorn.raise(DataManage::row<DAdorn>(coinPendant));
        EXPECT_TRUE(shown(adorn, "Bg/CostUnit"));
        press(adorn, std::string(costPanel) + "CostClickBtn");
    }
    EXPECT_EQ(toast(), "Not enough style coins");
    EXPECT_EQ(record.HaveAdornMoney(), 0);
    EXPECT_TRUE(record.getUdAdornInfo(coinPendant).isUnlock);
    EXPECT_TRUE(window<UIGetAdorn>().IsShow());
    EXPECT_EQ(window<UIGetAdorn>().adornId(), coinPendant);
}

TEST_F(AdornTest, AnAdornmentTheFishCannotWearIsBoughtWithoutAChangeUnderAnotherTab) {
    // Without a showcase fish nothing can be worn, as for a fish whose look is excluded.
    record.setHaveAdornMoney(1000);
    open();
    int headdressChanges = 0;
    // Both kinds feed one counter, so a count of zero rules out a change to either.
    GameEvents::OnChangeHeaddress.subscribe(canvas, [&](int) { ++headdressChanges; });
    GameEvents::OnChangePendant.subscribe(canvas, [&](int) { ++headdressChanges; });
    GameEvents::OnShowBuyAdorn.raise(DataManage::row<DAdorn>(coinPendant));
    press(adorn, std::string(costPanel) + "CostClickBtn");
    EXPECT_EQ(headdressChanges, 0);
    EXPECT_EQ(record.curUsePendantAdornId(), 0);
    // Buying a pendant does not switch the window to the pendant tab.
    EXPECT_EQ(adorn.BtnInfoIndex(), AdornSlot::Headdress);
    EXPECT_TRUE(record.getUdAdornInfo(coinPendant).isUnlock);
}

TEST_F(AdornTest, GoingToASourceLeavesTheWindowFirstAndARefusedPassDoesNothing) {
    open();
    AdornItem& cell = adorn.node().child<AdornItem>("Bg/ShowInfo/Floor/ShowContent/Scroll View/Viewport/Content/#" +
                                                    std::to_string(shopHeaddress - 1));
    // Guards the step from id to child number: were the list sorted otherwise, the clicks below
    // would land on another adornment.
    ASSERT_EQ(cell.dAdorn()->id, shopHeaddress);
    // Logs the call and still closes the window, so the log shows that leaving comes before the
    // shop opens.
    cell.AdornClose = [this] {
        steps.push_back("back");
        adorn.AdornCallClose();
    };
    cell.OnClickThis();
    EXPECT_THAT(steps, testing::ElementsAre("back", "shop 5"));
    EXPECT_FALSE(adorn.IsShow());

    steps.clear();
    open();
    AdornItem& pass = adorn.node().child<AdornItem>("Bg/ShowInfo/Floor/ShowContent/Scroll View/Viewport/Content/#" +
                                                    std::to_string(passHeaddress - 1));
    // Only logs. An empty list afterwards therefore means that neither the way back nor the pass
    // was called.
    pass.AdornClose = [this] { steps.push_back("back"); };
    pass.OnClickThis();  // The pass is not open to a new player.
    EXPECT_TRUE(steps.empty());
    EXPECT_TRUE(adorn.IsShow());

    // Still deaf to its back button, the window goes all the same when a cell leads elsewhere.
    steps.clear();
    // Looks at the window at the very moment the shop is asked for, so plain "shop" proves it had
    // already closed by then.
    Destinations::openShop = [this](int) { steps.push_back(adorn.IsShow() ? "shop over the window" : "shop"); };
    adorn.Show(user.currentRoleId(), false);
    ASSERT_FALSE(adorn.isCanClick());
    cell.OnClickThis();
    EXPECT_THAT(steps, testing::ElementsAre("shop"));
    EXPECT_FALSE(adorn.IsShow());
    EXPECT_TRUE(GameConfig::isMainTipsOpen);
}

TEST_F(AdornTest, TheWornHeaddressComesOffWithAClickAndBackWaitsHalfASecond) {
    record.setUdAdornInfo(1, true, true);
    MyGlobal::setUseAdornId(AdornSlot::Headdress, 1);
    adorn.Show(user.currentRoleId(), false);
    press(adorn, "Bg/ShowMain/backBtn");
    EXPECT_TRUE(adorn.IsShow());
    Scene::runFor(UIAdorn::inputDelay + 0.1);
    AdornItem& crown = adorn.node().child<AdornItem>("Bg/ShowInfo/Floor/ShowContent/Scroll View/Viewport/Content/#0");
    EXPECT_EQ(crown.state(), CellState::Remove);
    // Clicking the worn cell takes the headdress off. The slot falls back to 0, which means
    // nothing worn, and the cell offers Equip again because the headdress stays unlocked.
    crown.OnClickThis();
    EXPECT_EQ(record.curUseHeaddressAdornId(), 0);
    EXPECT_EQ(crown.state(), CellState::Equip);
    EXPECT_TRUE(shown(adorn, "Bg/ShowInfo/Floor/ShowContent/Scroll View/Viewport/Content/#0/Btns/EquipBtn"));
    press(adorn, "Bg/ShowMain/backBtn");
    EXPECT_FALSE(adorn.IsShow());
    EXPECT_TRUE(GameConfig::isMainTipsOpen);
}

TEST_F(AdornTest, TheStickFollowsTheFingerInCanvasUnitsWithinItsRingAndTurnsTheFish) {
    open();
    AdornSliding& stick = adorn.node().child<AdornSliding>("Bg/ShowMain/Sliding");
    const Node& area = stick.node();
    std::vector<Vec3> turns;
    GameEvents::OnChangeAdornAngle.subscribe(canvas, [&turns](Vec3 direction) { turns.push_back(direction); });
    PointerEvent finger;
    finger.position = Canvas::localToScreen(area);
    stick.onPointerDown(finger);
    // Moves the finger on from where it last was, in canvas units, and returns where the knob ends
    // up. Going through local coordinates keeps the distances true at any screen scale.
    const auto slideBy = [&](Vec2 units) {
        finger.position = Canvas::localToScreen(area, Canvas::screenToLocal(area, finger.position) + units);
        stick.onDrag(finger);
        return stick.rocker->localPosition();
    };
    const Vec3 near = slideBy(Vec2(30, 0));
    EXPECT_NEAR(near.x, 30, 0.5f);
    EXPECT_NEAR(near.y, 0, 0.5f);
    // Moves add up, so the finger is now about (30, 300) from its start, some 301 units away, and
    // the knob is held at `Diameter`.
    const Vec3 far = slideBy(Vec2(0, 300));
    EXPECT_NEAR(glm::length(far), stick.Diameter, 0.5f);
    Scene::runFrame(1.0 / 60);
    ASSERT_FALSE(turns.empty());
    // The direction sent out has length 1 however far the knob is pushed, so it carries no
    // strength.
    EXPECT_NEAR(glm::length(turns.back()), 1, 1e-4f);
    stick.onPointerUp(finger);
    EXPECT_EQ(stick.rocker->localPosition(), Vec3(0));
    // The handler writes to a local vector, so it is removed before that vector goes.
    GameEvents::OnChangeAdornAngle.unsubscribe(canvas);
}

// The same call is made twice: during the wait it leaves the tab on headdresses, and after it the
// tab changes to pendants.
TEST_F(AdornTest, TheKindButtonsWaitHalfASecondAfterOpening) {
    adorn.Show(user.currentRoleId(), false);
    adorn.OnClickBtn(AdornSlot::Pendant);
    EXPECT_EQ(adorn.BtnInfoIndex(), AdornSlot::Headdress);
    Scene::runFor(UIAdorn::inputDelay + 0.1);
    adorn.OnClickBtn(AdornSlot::Pendant);
    EXPECT_EQ(adorn.BtnInfoIndex(), AdornSlot::Pendant);
}

TEST_F(AdornTest, TheFirstHeaddressBeforeTheEquipLessonLeadsToTheAdornmentsWindow) {
    UIGetAdorn& popup = window<UIGetAdorn>();
    popup.Show(1);
    press(popup, "Window/NewFish/ContinueBtn");
    EXPECT_TRUE(adorn.IsShow());
    // The count is still 0 after the headdress, so the single run below belongs to the pendant
    // alone.
    EXPECT_EQ(queueRuns, 0);
    popup.Show(coinPendant);
    press(popup, "Window/NewFish/ContinueBtn");
    EXPECT_EQ(queueRuns, 1);
}

}  // namespace
