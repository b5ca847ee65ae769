/*
 * Runs the adornments window: it lists one kind at a time, sells coin adornments after a question,
 * and follows the player's record through events that redraw the list, the coins and the dots.
 * Show resets the window and opens input only after inputDelay, while init has to come first
 * because it finds the nodes and subscribes. A purchase arrives as an event, waits in
 * currentDAdorn_, and is either settled by OnClickCost or dropped by OnCloseCost. The main screen
 * parts that Show switches off are switched on again by close.
 */
#include "ui/adorn/UIAdorn.h"

#include <string>

#include "engine/canvas/Label.h"
#include "engine/scene/Node.h"
#include "framework/core/MyTools.h"
#include "framework/data/rows/DAdorn.h"
#include "framework/events/GameEvents.h"
#include "framework/localization/LocalizationConfig.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundName.h"
#include "framework/windows/WindowManage.h"
#include "game/GameConfig.h"
#include "game/record/UserAdorn.h"
#include "game/rules/AdornSlot.h"
#include "game/rules/MyGlobal.h"
#include "game/tutorial/GuideManage.h"
#include "ui/adorn/AdornItem.h"
#include "ui/adorn/UIGetAdorn.h"
#include "ui/showcase/FishModel.h"

REGISTER_COMPONENT(UIAdorn);

namespace {

constexpr const char* options = "Bg/ShowInfo/Floor/Options";
constexpr const char* kindButtons[] = {"HeaddressBtn", "PendantBtn", "TrailingBtn", "NestBtn", "BgBtn"};
constexpr int kinds = 5;
constexpr const char* listContent = "Bg/ShowInfo/Floor/ShowContent/Scroll View/Viewport/Content";
constexpr const char* costUnit = "Bg/CostUnit";
constexpr const char* costPanel = "Bg/CostUnit/Window";
constexpr const char* tooFewCoins = "ui_dresstip_6";
constexpr const char* buyQuestion = "ui_Prompt_40";
constexpr int dressLesson = 25;
constexpr int equipLesson = 27;
/// Moving the list far right lets the scroll view bring it back to its start.
constexpr float listRewind = 10000;

// Kinds count from 1 and the button names from 0, so kind 2 with "RedPoint" gives the path ending
// in "PendantBtn/RedPoint".
std::string kindPart(int kind, const char* part) {
    return std::string(options) + "/" + kindButtons[kind - 1] + "/" + part;
}

}  // namespace

void UIAdorn::init() {
    UIWindow::init();
    ShowContent = Handle<Node>(&node().child(listContent));
    CostUnit = Handle<Node>(&node().child(costUnit));
    // The first child is the pattern that initContent clones, so the content node needs at least
    // one child from the start.
    ShowContent->childAt(0).getOrAdd<AdornItem>();
    onClick("Bg/ShowMain/backBtn", [this] { OnClickBack(); });
    // The kind is captured by value, so each button keeps its own number after the loop has moved
    // on.
    for (int kind = 1; kind <= kinds; ++kind)
        onClick(std::string(options) + "/" + kindButtons[kind - 1], [this, kind] { OnClickBtn(kind); });
    onClick(std::string(costPanel) + "/CostClickBtn", [this] { OnClickCost(); });
    onClick(std::string(costPanel) + "/CostCloseBtn", [this] { OnCloseCost(); });
    // The showcase is looked up on each event instead of being kept, since there may be none at
    // that moment.
    GameEvents::OnChangeAdornAngle.subscribe(this, [](Vec3 direction) {
        if (FishModel* showcase = FishModel::Instance()) showcase->RotatRole(direction);
    });
    GameEvents::OnAdornMoneyChange.subscribe(this, [this] { showMoney(); });
    GameEvents::OnShowBuyAdorn.subscribe(this, &UIAdorn::OnShowBuyAdorn);
    GameEvents::OnChangeHeaddress.subscribe(this, [this](int) { redrawIfShown(AdornSlot::Headdress); });
    GameEvents::OnChangePendant.subscribe(this, [this](int) { redrawIfShown(AdornSlot::Pendant); });
    GameEvents::OnChangeTrailing.subscribe(this, [this](int) { redrawIfShown(AdornSlot::Trailing); });
    GameEvents::OnChangeNest.subscribe(this, [this](int) { redrawIfShown(AdornSlot::Nest); });
    GameEvents::OnChangeGameBg.subscribe(this, [this](int) { redrawIfShown(AdornSlot::Background); });
    GameEvents::OnChangeAdornUse.subscribe(this, &UIAdorn::OnChangeAdornUse);
}

void UIAdorn::Show(int /*fishId*/, bool guideTips) {
    // The handles used below are filled by init, so it has to run before anything else on the
    // first opening.
    if (!isInit()) init();
    isCanClick_ = false;
    isGuideEquip = guideTips;
    Vec3 at = ShowContent->localPosition();
    at.x = 0;
    ShowContent->setLocalPosition(at);
    GameConfig::isMainTipsOpen = false;
    GameEvents::DoUIMianFade.raise(0);
    GameEvents::OnOpenRoad.raise(false);
    GameEvents::OnOpenSkinUI.raise(false);
    selectKind(AdornSlot::Headdress);
    showMoney();
    CostUnit->setActive(false);
    if (FishModel* showcase = FishModel::Instance()) {
        showcase->OnMainAdornToUI();
        showcase->OnChangeModelTrailing(UserAdorn::Manage().curUseTrailingAdornId());
    }
    // Every kind's dot is read afresh from the record, because a change made before init had no
    // subscriber here and OnChangeAdornUse ignores calls until then.
    for (int kind = 1; kind <= kinds; ++kind) OnChangeAdornUse(kind);
    // A wait left over from an earlier opening is dropped, or it could let input through before
    // this opening's half second is over.
    cancel("input");
    after("input", inputDelay, [this] {
        // The lessons start in the same step that lets input through, so the player can act on
        // them at once.
        if (MyGlobal::getPlayerStarLevel() >= GameConfig::UnlcokAdornLevel)
            GuideManage::Instance().TryDoGuide(dressLesson);
        if (isGuideEquip) GuideManage::Instance().TryDoGuide(equipLesson);
        isCanClick_ = true;
    });
    show();
}

// Switches the marks and refills the list but leaves the list's position alone; Show and
// OnClickBtn each set that themselves.
void UIAdorn::selectKind(int kind) {
    BtnInfoIndex_ = kind;
    for (int other = 1; other <= kinds; ++other) {
        Node& mark = node().child(kindPart(other, "OnIcon"));
        mark.setActive(other == kind);
        if (other == kind) mark.setLocalScale(1);
    }
    initContent(kind);
}

void UIAdorn::OnClickBtn(int kind) {
    // A tap on the kind already listed is dropped too, so it neither refills the list nor rewinds
    // it.
    if (!isCanClick_ || kind == BtnInfoIndex_) return;
    SoundManager::Manage().playEffect(SoundName::Button);
    selectKind(kind);
    Vec3 at = ShowContent->localPosition();
    at.x = listRewind;
    ShowContent->setLocalPosition(at);
}

// Cells are reused between kinds: clones are added until there are enough, and the surplus is
// hidden, not destroyed. After a kind with 8 rows, one with 5 hides cells 5 to 7, and one with 10
// adds two clones. An empty list hides all cells, yet the pattern stays for the next kind.
void UIAdorn::initContent(int kind) {
    const std::vector<const DAdorn*>& list = MyGlobal::getAdornList(kind);
    Node& content = *ShowContent;
    Node& first = content.childAt(0);
    const int count = static_cast<int>(list.size());
    while (content.childCount() < count) first.clone(&content);
    for (int i = 0; i < content.childCount(); ++i) {
        Node& cell = content.childAt(i);
        cell.setActive(i < count);
        if (i >= count) continue;
        AdornItem& item = cell.getOrAdd<AdornItem>();
        item.AdornClose = [this] { AdornCallClose(); };
        item.initAdorn(*list[i]);
    }
}

void UIAdorn::redrawIfShown(int kind) {
    // The position of the list stays: a redraw is no new kind.
    if (IsShow() && kind == BtnInfoIndex_) initContent(kind);
}

void UIAdorn::OnChangeAdornUse(int kind) {
    // The kind also comes in from an event, so it is checked before kindPart indexes the button
    // names with it: 0 would read before the array, 6 past its end.
    if (kind < 1 || kind > kinds || !isInit()) return;
    node().child(kindPart(kind, "RedPoint")).setActive(UserAdorn::Manage().SomeAdornNeverEquip(kind));
    if (IsShow() && kind == BtnInfoIndex_) initContent(kind);
}

void UIAdorn::showMoney() {
    node()
        .child<Label>("Bg/ShowMain/MoneyPanel/Card/Number")
        .setText(std::to_string(UserAdorn::Manage().HaveAdornMoney()));
}

void UIAdorn::OnShowBuyAdorn(const DAdorn& row) {
    if (!isCanClick_ || !IsShow()) return;
    // Only the row's address is kept, so the row has to outlive the open question.
    currentDAdorn_ = &row;
    node().child<LocalizationConfig>(std::string(costPanel) + "/CostDes").SetKey(buyQuestion, {row.cost});
    CostUnit->setActive(true);
}

void UIAdorn::OnClickCost() {
    // The choice is cleared once a purchase goes through or is called off, so a second tap on the
    // buy button cannot charge again.
    if (!currentDAdorn_) return;
    const DAdorn& row = *currentDAdorn_;
    UserAdorn& adorn = UserAdorn::Manage();
    // With 50 coins and a cost of 80 the tip shows and nothing else changes: the question stays
    // open with the same row. A cost equal to the coins held goes through and leaves 0.
    if (adorn.HaveAdornMoney() < row.cost) {
        MyTools::sendGaomeTips(tooFewCoins);
        return;
    }
    adorn.setHaveAdornMoney(adorn.HaveAdornMoney() - row.cost);
    adorn.setUdAdornInfo(row.id, true, true);
    const FishModel* showcase = FishModel::Instance();
    // Having no showcase fish counts the same as a fish that cannot wear it: the purchase stands,
    // but nothing is put on.
    if (!showcase || showcase->isFishLimit(&row)) {
        // Not for this fish: owned, not worn, and only its own kind's list redrawn.
        if (row.type == BtnInfoIndex_) initContent(row.type);
    } else {
        // The slot takes toDataId, not the row's own id, because AdornRules::isWorn compares the
        // slot with toDataId.
        MyGlobal::setUseAdornId(row.type, row.toDataId);
    }
    CostUnit->setActive(false);
    // Clearing the pointer does not touch `row`, which refers to the row itself and is still read
    // for the popup below.
    currentDAdorn_ = nullptr;
    SoundManager::Manage().playEffect(SoundName::Unlock);
    if (UIGetAdorn* popup = WindowManage::Instance().getWindow<UIGetAdorn>()) popup->Show(row.id);
}

void UIAdorn::OnCloseCost() {
    CostUnit->setActive(false);
    currentDAdorn_ = nullptr;
}

void UIAdorn::OnClickBack() {
    if (!isCanClick_) return;
    leave();
}

// Shared by the back button and the cells that lead elsewhere; only the back button checks
// isCanClick_ first. The IsShow check makes a repeated call do nothing, so the fish is not sent
// back to the main screen twice.
void UIAdorn::leave() {
    if (!IsShow()) return;
    if (FishModel* showcase = FishModel::Instance()) showcase->OnUIAdornToMain(true);
    GameEvents::OnChoiceGameBg.raise(UserAdorn::Manage().curUseBgAdornId());
    close();
    WindowManage::Instance().closeCurrentWindow();
}

// Undoes what Show did to the main screen: the tips flag, the fade, the road and the skin entry.
// Whatever Show newly switches off needs its counterpart here. The IsShow check keeps these events
// from going out again for a window already closed.
void UIAdorn::close() {
    if (!IsShow()) return;
    UIWindow::close();
    GameConfig::isMainTipsOpen = true;
    GameEvents::DoUIMianFade.raise(1);
    GameEvents::OnOpenRoad.raise(true);
    GameEvents::OnOpenSkinUI.raise(true);
}
