#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/data/rows/DFishSkin.h"
#include "framework/windows/UIWindow.h"
#include "ui/skins/LevelRewardBoxes.h"

class ShowSkinLock;
class SkinSlidingArea;

/// The skins of one fish at a time, ordinary or special: its level with the experience bar and the four level reward
/// boxes, and its skins on the carousel of the lobby's sea. The player swipes through the skins, puts on an owned
/// one (which also makes the fish the current one), unlocks one with pearls and skin cards, or is sent to the battle
/// pass or the festival shop for the skins that come from there. Unlocking also grants and puts on the avatar bound to
/// the skin, when it has one. The arrows step to the neighbouring fish, owned or not.
///
/// A failed price takes nothing; a paid skin is kept even for a fish the player has not reached yet.
class UIFishSkin : public UIWindow {
public:
    /// Opens the battle pass window. Unset, the window of that class opens as it is, if the game has it.
    static inline std::function<void()> openPassCheck;
    /// Opens the shop on one of its panels (10 the festival's). Unset, the shop opens as it is, if the game has it.
    static inline std::function<void(int panel)> openShop;
    static constexpr int festivalShopPanel = 10;

    /// Condition kinds of a skin's unlock.
    enum Condition { ReachFish = 1, Pearls = 2, SkinCards = 3, PassSeason = 4, Festival = 5 };

    /// What an unlock press comes to, from the conditions in their order and what the player holds.
    struct UnlockPlan {
        enum class Outcome { Nothing, Pay, NoPearls, NoCards, Pass, Festival };
        Outcome outcome = Outcome::Nothing;
        int pearls = 0;
        int cards = 0;
        /// For `Pass`: the pass track the condition names.
        int passTrack = 0;
    };
    static UnlockPlan planUnlock(const DFishSkin::Conditions& conditions, int pearlsHeld, int cardsHeld);
    /// Owns and puts on the avatar bound to a look ("fish_skin"); the avatar, or 0 when the look has none.
    static int grantSkinAvatar(const std::string& look);

    /// The ids the arrows step through below fish 1, set on the template.
    std::vector<int> specialFishs;
    std::vector<Handle<ShowSkinLock>> showSkinLocks;
    Handle<SkinSlidingArea> skinSlidingArea;

    void fields(Fields& fields) override;
    void init() override;
    void close() override;

    void Show(int fishId);
    void btnCallBack_back();
    void btnCallBack_left();
    void btnCallBack_right();
    void OnClickChoose();
    void OnClicjUnlock();
    void OnClickGetSkin();

    int currentFishId() const { return currentFishId_; }
    int curFishSkinIndex() const { return curFishSkinIndex_; }
    LevelRewardBoxes& boxes() { return boxes_; }

    /// The fish an arrow would go to; the fish itself when the press leaves it unchanged.
    int leftOf(int fishId) const;
    int rightOf(int fishId) const;

private:
    void bindBoxes();
    void refreshMoney();
    void AllRefresh();
    void refreshLeftAndRight();
    void showNeighbour(std::string_view side, int fishId);
    void ShowFishData(int index);
    void showOwned(bool owned);
    void showConditions(const DFishSkin::Conditions& conditions);
    bool isOwned(int index) const;
    void unlockPaid(const UnlockPlan& plan);
    void goToPass(int passTrack);
    void goToFestival();
    void openNewSkinPanel();
    void OnChangeSkin(bool isLeft);
    void OnShowFishSkinData(int index);
    void OnFishSkinShowLock(Node* target);
    bool isSpecialListed(int fishId) const;

    int currentFishId_ = 1;
    const DFishSkin* dFishSkin_ = nullptr;
    int curFishSkinIndex_ = 0;
    std::string forSkinId_;
    LevelRewardBoxes boxes_;
};
