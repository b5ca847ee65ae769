#include "ui/adorn/AdornItem.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/scene/Node.h"
#include "framework/core/MyTools.h"
#include "framework/data/rows/DAdorn.h"
#include "framework/events/GameEvents.h"
#include "framework/localization/LocalizationConfig.h"
#include "framework/resources/Res.h"
#include "framework/windows/WindowManage.h"
#include "game/record/UserAdorn.h"
#include "game/record/UserData.h"
#include "game/rules/AdornSlot.h"
#include "game/rules/MyGlobal.h"
#include "game/tutorial/GuideManage.h"
#include "ui/avatars/Destinations.h"
#include "ui/road/UIRoadOfEvolution.h"
#include "ui/showcase/FishModel.h"

REGISTER_COMPONENT(AdornItem);

using AdornRules::CellState;

namespace {

constexpr const char* cannotWear = "ui_Prompt_39";
/// The running tutorial step that sends the player to the road for the first adornment.
constexpr int roadLesson = 25;
constexpr int headdressShopPanel = 5;
constexpr int otherShopPanel = 6;

bool fishCannotWear(const DAdorn& row) {
    const FishModel* showcase = FishModel::Instance();
    return !showcase || showcase->isFishLimit(&row);
}

}  // namespace

void AdornItem::findParts() {
    found_ = true;
    node().get<Button>().onClick.subscribe(this, [this] { OnClickThis(); });
    for (const char* button : {"Btns/GotoBtn", "Btns/BuyBtn", "Btns/EquipBtn", "Btns/RemoveBtn"})
        node().child<Button>(button).onClick.subscribe(this, [this] { OnClickThis(); });
}

void AdornItem::initAdorn(const DAdorn& row) {
    if (!found_) findParts();
    dAdorn_ = &row;
    info_ = &UserAdorn::Manage().getUdAdornInfo(row.id);
    node().child<LocalizationConfig>("Name").SetKey(row.name);
    Image& icon = node().child<Image>("IconBase/Icon");
    icon.setPicture(Res::GetAdornIconPath(row.icon));
    icon.setNativeSize();
    RefreshType();
}

void AdornItem::RefreshType() {
    if (!dAdorn_) return;
    info_ = &UserAdorn::Manage().getUdAdornInfo(dAdorn_->id);
    state_ = AdornRules::cellState(*dAdorn_, *info_);
    node().child("Btns/RemoveBtn").setActive(state_ == CellState::Remove);
    node().child("Btns/EquipBtn").setActive(state_ == CellState::Equip);
    node().child("Btns/BuyBtn").setActive(state_ == CellState::Buy);
    node().child("Btns/CanNotBtn").setActive(state_ == CellState::Cannot);
    node().child("Btns/GotoBtn").setActive(state_ == CellState::Go);
    if (state_ == CellState::Buy) node().child<Label>("Btns/BuyBtn/Number").setText(std::to_string(dAdorn_->cost));
    Node& hint = node().child("Btns/Des");
    const bool hinted = state_ == CellState::Cannot || state_ == CellState::Go;
    hint.setActive(hinted);
    if (hinted) hint.get<LocalizationConfig>().SetKey(dAdorn_->des);
    node().child("IconBase/Icon/RedPoint").setActive(AdornRules::showsNewDot(*dAdorn_, *info_));
}

void AdornItem::OnClickThis() {
    if (!dAdorn_) return;
    const DAdorn& row = *dAdorn_;
    switch (AdornRules::cellState(row, UserAdorn::Manage().getUdAdornInfo(row.id))) {
        case CellState::Remove: MyGlobal::setUseAdornId(row.type, 0); break;
        case CellState::Equip:
            if (fishCannotWear(row)) {
                MyTools::sendGaomeTips(cannotWear);
                break;
            }
            if (UserAdorn::Manage().GetCurAdornNeverEquip(row.id)) UserAdorn::Manage().SetAdornUse(row.id);
            MyGlobal::setUseAdornId(row.type, row.toDataId);
            break;
        case CellState::Buy: GameEvents::OnShowBuyAdorn.raise(row); break;
        case CellState::Cannot: break;
        case CellState::Go: goToSource(); break;
    }
}

void AdornItem::goToSource() {
    const DAdorn& row = *dAdorn_;
    if (row.unlockType == AdornRules::fromPass) {
        const bool open = Destinations::passUnlocked() && UserData::Manage().curPassCheckSeason() == row.howPassCheck;
        if (!open) return;
    }
    // The way out first: it closes the window on top of the stack, which must still be this one.
    const bool roadGuide = GuideManage::Instance().isAtStep(roadLesson);
    if (AdornClose) AdornClose();
    switch (row.unlockType) {
        case AdornRules::fromPass: Destinations::pass(); break;
        case AdornRules::fromRoad:
            if (UIRoadOfEvolution* road = WindowManage::Instance().getWindow<UIRoadOfEvolution>())
                road->Show(roadGuide);
            break;
        case AdornRules::fromShop:
            Destinations::shop(row.type == AdornSlot::Headdress ? headdressShopPanel : otherShopPanel);
            break;
        default: break;
    }
}
