#pragma once

#include "framework/core/Singleton.h"

struct DGuide;

/// Runs the tutorial: chains of DGuide steps, each shown by the overlay and recorded once the player has done it.
/// Pop-ups wait while a step is on screen.
class GuideManage : public Singleton<GuideManage> {
public:
    /// Shows the step unless it is done, and says whether it did. `isEmpty` lets a tap anywhere end it.
    bool TryDoGuide(int taskId, bool isEmpty = false);
    bool IsOverGuide(int gId) const;
    /// Ends the step on screen, if any, and goes on along its chain.
    void TryOverGuide();
    /// The same, only if it is this step.
    void TryOverGuide(int taskId);
    /// Shows the step that follows the current one.
    void Next();
    /// Closes the overlay.
    void EndGuide();
    bool GetGuideIsRuning() const;

    /// The step on screen, or null.
    const DGuide* Guide() const { return guide_; }
    bool isAtStep(int taskId) const;

private:
    const DGuide* guide_ = nullptr;
};
