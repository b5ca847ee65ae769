#pragma once

#include <array>
#include <map>
#include <vector>

#include "framework/windows/UIWindow.h"

class PartyRewardItem;
struct DPartyReward;

/// The party league's rewards: a page per tier, a row per band of places. From the entry window it opens on bronze
/// and pages left and right; from the party lobby it opens on the tier entered, without paging. A page move takes a
/// second, and presses during it do nothing.
class UIPartyExplain : public UIWindow {
public:
    static constexpr int tiers = 3;
    static constexpr float pageSeconds = 1;

    void init() override;
    void Show(bool openToParty);

    void OnClickLeft();
    void OnClickRight();
    void OnClickClose();

    int pageType() const { return pageType_; }
    bool isCanMove() const { return isCanMove_; }
    /// The bands of a tier, by number from 1.
    const std::map<int, const DPartyReward*>& bands(int tier);

private:
    void fillPage(int tier);
    void refreshButtons();
    void refreshTitles();
    void movePage(int step);

    int pageType_ = 1;
    bool isCanMove_ = true;
    bool paging_ = true;
    Handle<Node> page_;
    std::array<float, tiers> partyTypePosition_{};
    std::array<std::vector<Handle<PartyRewardItem>>, tiers> rewardItems_;
    std::array<std::map<int, const DPartyReward*>, tiers> rewards_;
    std::array<bool, tiers> built_{};
};
