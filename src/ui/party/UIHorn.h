#pragma once

#include <functional>
#include <vector>

#include "framework/windows/UIWindow.h"

class HornItem;
struct DHorn;

/// The party weapons: a row per `DHorn` row, made from the list's first child on the first show and filled again at
/// every show, and the confirmation panel that takes gems or party coins for a weapon. Too little of either shows a
/// toast and changes nothing; the panel closes either way.
class UIHorn : public UIWindow {
public:
    void init() override;
    void show() override;

    /// Asks to pay for the weapon; `onBought` runs once it is paid.
    void showBuyCostPanle(const DHorn& row, std::function<void()> onBought);
    void OnClickBuy();
    void OnClickBuyClose();
    void btnCallBack_close();

    const std::vector<Handle<HornItem>>& hornItemItems() const { return hornItemItems_; }
    /// The row of a weapon, or null.
    HornItem* item(int hornId) const;
    bool isBuyPanelShown() const;

private:
    void fill();

    std::vector<Handle<HornItem>> hornItemItems_;
    Handle<Node> hornContent_;
    Handle<Node> buyCostPanle_;
    std::function<void()> buyCallBack_;
    int curBuyHornId_ = 0;
};
