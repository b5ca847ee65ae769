/*
 * Shows the road as a scrolling list of star steps and can hold it still for the adornment lesson.
 * Show binds the controls once, raises the lobby event and fills the header, builds the rows on
 * the first opening and refills them on later ones. While it is up, lateUpdate switches rows on
 * and off by height. The close button, the shop button, OutsideClose and the force-close event all
 * end in closeRoad, which drops a waiting lesson and raises OnOpenRoad with true, the counterpart
 * of the false raised by Show.
 */
#include "ui/road/UIRoadOfEvolution.h"

#include <string>

#include "engine/canvas/Label.h"
#include "engine/canvas/ScrollView.h"
#include "engine/scene/Node.h"
#include "framework/data/DataManage.h"
#include "framework/data/rows/DSegment.h"
#include "framework/data/rows/DStarLevel.h"
#include "framework/events/GameEvents.h"
#include "framework/localization/LocalizationConfig.h"
#include "framework/widgets/VeyImageState.h"
#include "game/GameConfig.h"
#include "game/rules/MyGlobal.h"
#include "game/tutorial/GuideManage.h"
#include "ui/avatars/Destinations.h"
#include "ui/road/RoadItem.h"

REGISTER_COMPONENT(UIRoadOfEvolution);

namespace {

constexpr const char* header = "Bg/Top/DesImage/HaveRank";
constexpr const char* scrollView = "Bg/Content/Scroll View";
constexpr const char* content = "Bg/Content/Scroll View/Viewport/Content";
/// The tutorial's row is named so that its pointer can find it.
constexpr int tutorialRowIndex = 6;
constexpr int tutorialLesson = 26;
constexpr float tutorialDelay = 0.5f;
constexpr const char* tutorialTimer = "lesson";
constexpr int roadShopPanel = 10;

}  // namespace

void UIRoadOfEvolution::init() {
    UIWindow::init();
    onClick("Bg/closeBtn", [this] { onCloseButton(); });
    onClick("Bg/ShopBtn", [this] { onShopButton(); });
    CanClickShop = Handle<Node>(&node().child("CanClickShop"));
    roadContentParent = Handle<Node>(&node().child(content));
    // The first child is the pattern for the other rows, so it gets its RoadItem before createRows
    // clones it.
    roadContentParent->childAt(0).getOrAdd<RoadItem>();
    GameEvents::OnForceCloseNoStack.subscribe(this, [this] {
        if (IsShow()) closeRoad();
    });
}

void UIRoadOfEvolution::Show(bool haveGuide) {
    if (!isInit()) init();
    GuideUse_ = haveGuide;
    canScroll_ = !haveGuide;
    node().child<ScrollView>(scrollView).setVertical(canScroll_);
    CanClickShop->setActive(haveGuide);
    GameConfig::pushPassCheckBuy = true;
    // The road covers the lobby: its effects and touches wait until it closes.
    GameEvents::OnOpenRoad.raise(false);
    showHeader();
    show();
    // Rows are built once and kept, with the step count read at that moment. Later openings only
    // refill them through initItem.
    if (roadItems_.empty()) createRows();
    for (int i = 0; i < static_cast<int>(roadItems_.size()); ++i) roadItems_[i]->initItem(i);
    if (GuideUse_) {
        Vec3 at = roadContentParent->localPosition();
        // Lifts the list to the lesson's step: 5 * 420 - 210 = 1890, half a row short of five full
        // rows.
        at.y = GuideUseId * rowSpacing - rowSpacing / 2;
        roadContentParent->setLocalPosition(at);
        after(tutorialTimer, tutorialDelay, [] {
            // The star level is read when the timer fires, not when it is set, and below the
            // unlock level the lesson is left out.
            if (MyGlobal::getPlayerStarLevel() >= GameConfig::UnlcokAdornLevel)
                GuideManage::Instance().TryDoGuide(tutorialLesson);
        });
    }
}

void UIRoadOfEvolution::showHeader() {
    const std::string rank = header;
    // Without a segment row the icons and name stay as they were, while the star count is still
    // written.
    if (const DSegment* segment = DataManage::Instance().getData<DSegment>(MyGlobal::getSegmentLevel())) {
        // iconID and Romanicon count from 1 and picture states from 0, so iconID 3 picks state 2.
        node().child<VeyImageState>(rank + "/LevelIcon").setStateIndexNoSetNative(segment->iconID - 1);
        node().child<VeyImageState>(rank + "/LevelIcon/Num").setStateIndexNoSetNative(segment->Romanicon - 1);
        node().child<LocalizationConfig>(rank + "/LevelShow").SetKey(segment->name);
    }
    node().child<Label>(rank + "/StarLevel").setText(std::to_string(MyGlobal::getPlayerStarLevel()));
}

void UIRoadOfEvolution::createRows() {
    Node& list = *roadContentParent;
    Node& first = list.childAt(0);
    // Read before any row is moved, as every row is placed from it: row 0 stays there and row 3
    // sits 1260 below.
    const Vec3 origin = first.localPosition();
    const int steps = DataManage::count<DStarLevel>();
    while (list.childCount() < steps) first.clone(&list);
    for (int i = 0; i < list.childCount(); ++i) {
        Node& row = list.childAt(i);
        // Children beyond the step count are hidden and kept out of roadItems_, so lateUpdate
        // never switches them back on.
        row.setActive(i < steps);
        if (i >= steps) continue;
        row.setLocalPosition(origin - Vec3(0, i * rowSpacing, 0));
        // Row index 6 gets the name "7", its step counted from 1.
        if (i == tutorialRowIndex) row.setName(std::to_string(tutorialRowIndex + 1));
        RoadItem& item = row.getOrAdd<RoadItem>();
        item.onTutorialStepClaimed = [this] { ResetUI(); };
        roadItems_.push_back(&item);
    }
    Vec2 size = list.size();
    // The content is as tall as all its rows, which sets how far it can scroll: 10 steps give
    // 4200.
    size.y = steps * rowSpacing;
    list.setSize(size);
}

void UIRoadOfEvolution::lateUpdate() {
    for (RoadItem* item : roadItems_) {
        // The world height changes as the list scrolls. Hidden rows are measured too, which is how
        // they come back; both bounds are exclusive.
        const float height = item->node().position().y;
        item->node().setActive(height < maxHight && height > minHight);
    }
}

void UIRoadOfEvolution::ResetUI() {
    canScroll_ = true;
    node().child<ScrollView>(scrollView).setVertical(true);
    CanClickShop->setActive(false);
}

void UIRoadOfEvolution::OutsideClose() {
    // Without this test a road that is not open would still raise the closing events.
    if (IsShow()) closeRoad();
}

void UIRoadOfEvolution::onCloseButton() {
    closeRoad();
}

void UIRoadOfEvolution::onShopButton() {
    // While this flag is set the button does nothing and the road stays open.
    if (GameConfig::OpenOneKeyRewarding) return;
    closeRoad();
    Destinations::shop(roadShopPanel);
}

void UIRoadOfEvolution::closeRoad() {
    // A road closed before its lesson came up takes the lesson with it.
    cancel(tutorialTimer);
    close();
    GameEvents::OnOpenRoad.raise(true);
    RefreshRedDot.raise(false);
}
