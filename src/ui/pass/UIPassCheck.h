#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/motion/Tween.h"
#include "framework/windows/UIWindow.h"

class Node;
class PassCheckItem;
struct DFishSkin;

/// The battle-pass window: a row per level of the track the player feeds, the season countdown, the premium and
/// claim-all buttons, the pointer to the next senior reward, the diamond unlock of the next level and the got-fish
/// panel. Each opening puts the pointer back in place, whatever slide it was in, and redraws every row.
class UIPassCheck : public UIWindow {
public:
    /// The pointer's level while it is slid away.
    static constexpr int parked = 100;
    static constexpr float parkedY = -200;
    static constexpr float slideSeconds = 0.5f;
    static constexpr float jumpSeconds = 1;
    static constexpr int lastLevel = 50;
    /// The countdown holder's x with the premium or claim-all button beside it.
    static constexpr float timeBesideButton = -280;
    /// Fewer levels left than this hide the pointer.
    static constexpr int pointerLevelsLeft = 3;
    static constexpr int redDays = 15;

    /// Raised with false whenever the window closes; the lobby's badge listens.
    static inline Event<bool> RefreshRedDot;

    void show() override;
    void close() override;
    void lateUpdate() override;

    void showGetHeadFrame(int frameId);
    void showGetFish(const DFishSkin* fs, const std::string& iconPath, const std::string& name, const std::string& des);
    void showNextCostPanle(int number, std::function<void(bool)> callback);
    void OnClickNextGoon();
    void OnClickGetFish();
    void OnClickImportant();
    /// Closes without handing the pop-up queue on.
    void closeQuietly();
    /// Hides the window while the reward list is over it, and brings it back.
    void stepAside(bool aside);
    void JumpToPoition(int level, bool animate);

    /// The level that a scroll position points at, by `ShowImportantSection`; 0 for none.
    int targetLevelAt(float y) const;
    int curShowImportantIndex() const { return curShowImportantIndex_; }
    bool isReplaceing() const { return isReplaceing_; }
    const std::vector<PassCheckItem*>& rows() const { return passcheckItems_; }
    Node& pointer() const { return *pointer_; }

    float itemHight = 354;
    /// The world heights outside which rows are hidden: at least `maxHight` or at most `minHight`.
    float maxHight = 23;
    float minHight = 8;
    /// Triples: level to point at, lower scroll bound (excluded), upper bound (included).
    std::vector<int> ShowImportantSection;

    void fields(Fields& fields) override;

private:
    void init() override;
    void drawCountdown();
    void showTitles();
    void showPayBtn();
    void initPassCheck();
    void showNextSeniorReward();
    void fillPointer(int level);
    void followScroll();
    void cullRows();
    void closeWindow(bool pushRun);

    std::vector<PassCheckItem*> passcheckItems_;
    int curShowImportantIndex_ = 0;
    bool isReplaceing_ = false;
    int CostNextNumber_ = 0;
    std::function<void(bool)> CostGemCallBack_;
    const DFishSkin* dFishSkin_ = nullptr;
    std::string forSkinId_;

    Handle<Node> content_;
    Handle<Node> pointer_;
    Handle<Node> timeFloor_;
    Handle<Node> nextCost_;
    Handle<Node> getFish_;
    Handle<Node> tips_;
    Tween pointerSlide_;
    Tween listJump_;
};
