#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/motion/Tween.h"
#include "framework/windows/UIWindow.h"

class Button;
class Guide4;
struct DGuide;

/// The tutorial over the game: one step at a time, a page of text, a dark mask with a hole over the button the player
/// is to press and a finger pointing at it, or a continue button, or a button that shows after a short wait. Every way
/// out ends the step through the tutorial manager, which records it and goes on along the chain.
///
/// A step leaves nothing behind, however it ends: its listener on the target button, the hole's animation and its
/// delayed calls all go with it, so a later press of that button or a late finger cannot reach another step. When the
/// target cannot be found, or another window lies over it, the delayed button still comes, so the tutorial never holds
/// the player. A page of text takes every touch but its own button's, so that no window opens behind its back.
class UIGuide : public UIWindow {
public:
    static constexpr int mergeStep = 5;
    static constexpr float panelDelaySeconds = 2;
    static constexpr float holeSeconds = 1;
    static constexpr float fingerDelaySeconds = 0.5f;

    void init() override;
    void close() override;

    /// Shows a step; `isOpen` lets a press anywhere end it.
    void Show(const DGuide& guide, bool isOpen);
    /// Cuts the hole over the node at the path below the windows' parent. True when it is a button whose press ends
    /// the step; false when nothing is shown there, or nothing there can be pressed.
    bool SetHolePosition(const std::string& path, bool isShowFinger);

    void OnClickContinue();
    void OnClickEmpty();
    void OnClickCopyButton();

    /// The step on screen, or 0.
    int step() const { return step_; }
    /// The button the hole is over, while the step waits for it.
    Button* targetButton() const;
    Node& hole() const { return *hole_; }

    /// The hole's size at the start of its animation, as a scale. Depth stays 1: a flat scale of 0 would leave the
    /// hole's rectangle with no inverse, and touches could not be tested against it.
    Vec3 startSize{4, 4, 1};
    Vec2 tipsBoxPadding{30, 30};

private:
    void onDisable() override;
    /// Undoes whatever the step on screen set up.
    void clearStep();
    void showPage(const DGuide& guide);
    void showHighlight(const DGuide& guide, bool isOpen);
    void delayPanelButton();
    /// Takes the mask away and leaves the delayed button as the way on.
    void leaveTheWayOpen();
    /// Whether a press on the target would land in a window other than the target's own.
    bool coveredByAnotherWindow(const Node& target, const Node& window) const;
    void showFinger();
    void setBackgroundCatches(bool catches);

    Handle<Node> mask_;
    Handle<Node> hole_;
    Handle<Node> clickBtn_;
    Handle<Node> maskFinger_;
    Handle<Node> pageRoot_;
    Handle<Node> continueButton_;
    Handle<Node> nextPanelBtn_;
    Handle<Node> bgMask_;
    Handle<Node> whiteFrame_;
    Handle<Button> targetButton_;
    Handle<Guide4> lesson_;
    EventBase::Id targetListener_ = 0;
    Tween holeTween_;
    int step_ = 0;
};
