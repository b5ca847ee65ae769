// The fish store: opening, the tabs, the fish tab and closing. The talent tab is in UIFishStoreTalents.cpp.
#include "ui/store/UIFishStore.h"

#include <algorithm>

#include "engine/canvas/ScrollView.h"
#include "engine/canvas/Toggle.h"
#include "engine/scene/Node.h"
#include "framework/core/MyTools.h"
#include "framework/data/DataManage.h"
#include "framework/data/rows/DFish.h"
#include "framework/events/GameEvents.h"
#include "framework/windows/WindowManage.h"
#include "game/GameConfig.h"
#include "game/record/UserData.h"
#include "game/tutorial/GuideManage.h"
#include "ui/store/CarouselPanel.h"
#include "ui/store/FishShopItem.h"
#include "ui/store/TalentShopItem.h"

REGISTER_COMPONENT(UIFishStore);

namespace {

constexpr const char* fishList = "Window/Bg/Contents/Fishs/AtlasContent";
constexpr const char* talentList = "Window/Bg/Contents/Talents/TalentsContent";
/// The rows of the fish list sit 157 apart; opening shows the rows around the record, five rows down.
constexpr float rowsAboveRecord = 5;
/// The lessons that may follow a talent's arrival, in order.
constexpr int talentLessons[] = {13, 19, 20, 21};

Toggle& tab(UIFishStore& store, const char* name) {
    return store.node().child<Toggle>(std::string("Window/Bg/Options/") + name);
}

/// Fills a list from its first child: child i shows entry i, a missing child is a copy of the first, and children
/// beyond the entries are hidden.
template <class Row>
std::vector<Row*> rowsOf(Node& content, int count) {
    std::vector<Row*> rows;
    Node& first = content.childAt(0);
    while (content.childCount() < count) first.clone(&content);
    for (int i = 0; i < content.childCount(); ++i) {
        Node& child = content.childAt(i);
        child.setActive(i < count);
        if (i < count) rows.push_back(&child.get<Row>());
    }
    return rows;
}

}  // namespace

void UIFishStore::init() {
    UIWindow::init();
    fishContentParent = &node().child(std::string(fishList) + "/Viewport/Content");
    talentContentParent = &node().child(std::string(talentList) + "/Viewport/Content");
    fishContent = &node().child("Window/Bg/Contents/Fishs");
    talentContent = &node().child("Window/Bg/Contents/Talents");
    mask = &node().child("Window/Bg/Mask");
    carouselPanel = &node().child<CarouselPanel>("Window/Bottom");
    // Read at the tap, so a shop made after the store is still reached.
    carouselPanel->openShop = [](int offer, bool isPassOffer) {
        if (openShop) openShop(offer, isPassOffer);
    };
    onClick("Window/Bg/Brow/closeBtn", [this] { onCloseButton(); });
    tab(*this, "LeftBtn").onChanged.subscribe(this, [this](bool on) {
        if (on) selectTab(FishTab);
    });
    tab(*this, "RightBtn").onChanged.subscribe(this, [this](bool on) {
        if (on) selectTab(TalentTab);
    });
    onClick("Window/Bg/Contents/Talents/BuyTalent/BuyTalentBtn", [this] { buyTalent(); });
    onClick("Window/Bg/Contents/Talents/BuyTalent/FreeBtn", [this] { freeTalent(); });
    onClick("Window/Bg/Contents/Talents/BuyTalent/AdBtn", [this] { skipCooldown(); });
}

void UIFishStore::Show(int talentId, int talentIndex, bool isOpenTalent) {
    if (!isInit()) init();
    GuideManage& guide = GuideManage::Instance();
    const bool fishLesson = guide.isAtStep(fishListGuide);
    const bool talentLesson = guide.isAtStep(talentGuide);
    scaleUp_ = !fishLesson && !talentLesson;
    isAction = scaleUp_;
    storeType = talentLesson ? TalentTab : FishTab;
    // The lessons lock the lists, so the row they point at stays where it is.
    node().child<ScrollView>(fishList).setVertical(scaleUp_);
    node().child<ScrollView>(talentList).setVertical(scaleUp_);
    isTalentComingId = talentId > 0 ? talentId : 0;
    isTalentIndex = talentIndex;
    isOpenTalentGuide = false;
    istalentGuide = false;
    if (talentId > 0) {
        storeType = TalentTab;
        mask->setActive(true);
    } else {
        mask->setActive(false);
        if (isOpenTalent) storeType = TalentTab;
    }
    // The talent tab is only there once talents are open.
    // A talent's arrival that cannot play must not leave the mask up, or nothing in the store could be pressed.
    if (storeType == TalentTab && !UserData::Manage().alreadyTalent()) {
        storeType = FishTab;
        mask->setActive(false);
    }
    node().child("Window/Bottom").setActive(scaleUp_);
    UIWindow::show();
    GameEvents::OnOpenRoad.raise(false);
    showTab();
    if (scaleUp_) carouselPanel->Show();
}

void UIFishStore::selectTab(StoreType type) {
    if (istalentGuide) {
        showTab();
        return;
    }
    if (type == TalentTab && !UserData::Manage().alreadyTalent()) {
        storeType = FishTab;
        showTab();
        MyTools::sendGaomeTips("ui_Prompt_4");
        return;
    }
    if (type == storeType) return;
    // The talent the store was opened for is kept: closing still offers the lessons that follow it.
    storeType = type;
    showTab();
}

void UIFishStore::showTab() {
    tab(*this, "LeftBtn").setOnSilently(storeType == FishTab);
    tab(*this, "RightBtn").setOnSilently(storeType == TalentTab);
    fishContent->setActive(storeType == FishTab);
    talentContent->setActive(storeType == TalentTab);
    if (storeType == FishTab) {
        buildFishTab();
    } else {
        buildTalentTab();
    }
}

void UIFishStore::buildFishTab() {
    const int count = DataManage::count<DFish>();
    // The buying lesson points at the first rows; the rest need not be built for it.
    const bool lesson = GuideManage::Instance().isAtStep(fishBuyGuide);
    fishShopItems = rowsOf<FishShopItem>(*fishContentParent, count);
    const int built = lesson ? std::min(tutorialRows, count) : count;
    for (int i = 0; i < built; ++i) fishShopItems[i]->setData(i + 1);
    const int record = UserData::Manage().curremtMaxRoleId();
    const float height = scaleUp_ ? std::max(0.0f, (static_cast<float>(record) - rowsAboveRecord) * rowSpacing) : 0;
    fishContentParent->setAnchoredPosition(Vec2(fishContentParent->anchoredPosition().x, height));
}

void UIFishStore::refreshFishRows() {
    for (FishShopItem* row : fishShopItems) row->refresh();
}

void UIFishStore::close() {
    if (!IsShow()) return;
    stopCooldown();
    // Closing cuts the arrival short; its copy of the icon lives outside the window and would stay on screen.
    endArrival();
    UIWindow::close();
    GameEvents::OnOpenRoad.raise(true);
}

void UIFishStore::onCloseButton() {
    if (istalentGuide || !IsShow()) return;
    const int talentId = isTalentComingId;
    isTalentComingId = 0;
    close();
    UserData& user = UserData::Manage();
    GuideManage& guide = GuideManage::Instance();
    [&] {
        if (user.curremtMaxRoleId() == GameConfig::passCheckUnlockLevel && !user.isOpenPassCheckGuide()) {
            user.setLevelToPasscheck(1);
            user.setExpToPasscheck(0);
            if (guide.TryDoGuide(passGuide)) return;
        }
        if (talentId > 0 && user.isOpenTalentLeadBattle(talentId)) {
            user.setGetTalentLeadBattle(user.getTalentLeadBattle() - 1);
            for (int lesson : talentLessons) {
                if (guide.TryDoGuide(lesson)) return;
            }
        }
    }();
    // A store that the pop-up queue opened lets the queue go on, or what waits behind it would never show.
    if (GameConfig::pushServiceing) GameEvents::OnPushRun.raise();
}
