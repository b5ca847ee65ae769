/*
 * Lists the party weapons and takes payment for one at a time. The rows are built once and matched
 * to weapons by position. A request to buy comes through showBuyCostPanle, which keeps the
 * weapon's id and a callback until the panel is answered. OnClickBuy empties both before it checks
 * the balance, and the callback runs only after the price is taken off.
 */
#include "ui/party/UIHorn.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "framework/core/MyTools.h"
#include "framework/data/DataManage.h"
#include "framework/data/rows/DHorn.h"
#include "framework/localization/LocalizationConfig.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundName.h"
#include "framework/widgets/VeyImageState.h"
#include "game/record/UserData.h"
#include "ui/party/HornItem.h"

REGISTER_COMPONENT(UIHorn);

namespace {

constexpr const char* listPath = "Window/Bg/HornContent/Viewport/Content";
constexpr const char* panelPath = "Window/BuyCostPanle";
constexpr int byGems = 1;
constexpr int byPartyCoins = 2;
/// The panel's price picture.
constexpr int gemPicture = 0;
constexpr int partyCoinPicture = 1;

}  // namespace

void UIHorn::init() {
    UIWindow::init();
    hornContent_ = node().child(listPath);
    buyCostPanle_ = node().child(panelPath);
    onClick("Window/Bg/Brow/closeBtn", [this] { btnCallBack_close(); });
    onClick("Window/BuyCostPanle/Bg/BuyBtn", [this] { OnClickBuy(); });
    onClick("Window/BuyCostPanle/Bg/CloseBtn", [this] { OnClickBuyClose(); });
}

void UIHorn::show() {
    if (!isInit()) init();
    UIWindow::show();
    buyCostPanle_->setActive(false);
    fill();
}

void UIHorn::fill() {
    const int rows = DataManage::count<DHorn>();
    if (hornItemItems_.empty()) {
        // The list must hold at least one child: it is taken without a check and is the pattern
        // for the clones.
        Node& first = *hornContent_->children().front();
        const int slots = std::max(rows, static_cast<int>(hornContent_->children().size()));
        // With 5 weapons and 2 children, the first two rows reuse the children and the other three
        // are clones. With more children than weapons the loop stops at the last weapon.
        for (int i = 0; i < slots && i < rows; ++i) {
            Node& made = i < static_cast<int>(hornContent_->children().size()) ? *hornContent_->children()[i]
                                                                               : first.clone(hornContent_.get());
            made.setActive(true);
            hornItemItems_.emplace_back(&made.getOrAdd<HornItem>());
        }
    }
    for (std::size_t i = 0; i < hornItemItems_.size(); ++i) {
        hornItemItems_[i]->setOwner(*this);
        // Weapon ids are taken to run from 1 without gaps, so the row at position 0 is weapon 1.
        hornItemItems_[i]->initHornItem(static_cast<int>(i) + 1);
    }
}

HornItem* UIHorn::item(int hornId) const {
    for (const Handle<HornItem>& row : hornItemItems_) {
        if (row && row->hornId() == hornId) return row.get();
    }
    return nullptr;
}

bool UIHorn::isBuyPanelShown() const {
    return buyCostPanle_ && buyCostPanle_->activeSelf();
}

void UIHorn::showBuyCostPanle(const DHorn& row, std::function<void()> onBought) {
    // A new request replaces one still waiting, so the panel never holds more than one purchase.
    buyCallBack_ = std::move(onBought);
    curBuyHornId_ = row.id;
    Node& panel = *buyCostPanle_;
    if (row.getType == byPartyCoins || row.getType == byGems) {
        const bool coins = row.getType == byPartyCoins;
        panel.child<LocalizationConfig>("Bg/Des").SetKey(coins ? "ui_battlepass_41" : "ui_Prompt_31",
                                                         {std::to_string(row.cost)});
        panel.child<VeyImageState>("Bg/Icon").setStateIndexNoSetNative(coins ? partyCoinPicture : gemPicture);
    }
    panel.setActive(true);
}

void UIHorn::OnClickBuy() {
    if (!isBuyPanelShown() || curBuyHornId_ <= 0) return;
    // Looked up before the id is cleared below; the price checks work from this reference.
    const DHorn& row = DataManage::row<DHorn>(curBuyHornId_);
    UserData& user = UserData::Manage();
    // The panel closes whatever happens, so a second press on it pays nothing more.
    std::function<void()> bought = std::move(buyCallBack_);
    // A std::function that has been moved from is left in an unspecified state, so it is emptied
    // explicitly.
    buyCallBack_ = nullptr;
    curBuyHornId_ = 0;
    buyCostPanle_->setActive(false);
    if (row.getType == byPartyCoins) {
        // A balance equal to the cost is enough: 300 coins buy a weapon at 300 and leave 0.
        if (user.partyMoney() < row.cost) return MyTools::sendGaomeTips("ui_tro_no");
        user.setPartyMoney(user.partyMoney() - row.cost);
    } else if (row.getType == byGems) {
        if (user.diamonds() < row.cost) return MyTools::sendGaomeTips("ui_dim_no");
        // Straight off the count: a weapon counts towards no spending task.
        user.setDiamonds(user.diamonds() - row.cost);
    } else {
        return;
    }
    SoundManager::Manage().playEffect(SoundName::fishStoreBuy);
    if (bought) bought();
    // Saved after the callback, so what it changes in the player's data is written along with the
    // lower balance.
    user.Save();
}

void UIHorn::OnClickBuyClose() {
    buyCallBack_ = nullptr;
    curBuyHornId_ = 0;
    buyCostPanle_->setActive(false);
}

// Goes through the panel's own close first, so no purchase is left waiting when the window opens
// again.
void UIHorn::btnCallBack_close() {
    OnClickBuyClose();
    close();
}
