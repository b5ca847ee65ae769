#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "framework/windows/UIWindow.h"

class RoadItem;

/// The road of evolution: a row per step of the star table, the player's segment and stars at the top. Opened by
/// the adornment tutorial, the list stays put on the step that gives the first adornment until it is claimed.
class UIRoadOfEvolution : public UIWindow {
public:
    /// Raised with false when the window closes, so the lobby redraws its road badge.
    static inline Event<bool> RefreshRedDot;

    /// Rows stay drawn only between these world heights; the rest of the long list is switched off.
    static constexpr float maxHight = 23;
    static constexpr float minHight = 8;
    static constexpr float rowSpacing = 420;
    static constexpr int GuideUseId = 5;

    void Show(bool haveGuide);
    void OutsideClose();
    /// Lets the list scroll again and hides the shop highlight.
    void ResetUI();
    void onCloseButton();
    void onShopButton();

    const std::vector<RoadItem*>& roadItems() const { return roadItems_; }
    bool GuideUse() const { return GuideUse_; }
    bool canScroll() const { return canScroll_; }

protected:
    void lateUpdate() override;

private:
    void init() override;
    void showHeader();
    void createRows();
    void closeRoad();

    bool GuideUse_ = false;
    bool canScroll_ = true;
    std::vector<RoadItem*> roadItems_;
    Handle<Node> roadContentParent;
    Handle<Node> CanClickShop;
};
