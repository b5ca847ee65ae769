#pragma once

#include "battle/results/OfferWindow.h"

/// The overtime offer, opened once a battle when the clock runs out with two or more bots alive. A video watched to
/// its end gives the match `extraSeconds` more; anything else ends it as a time-out.
class UIContinue : public OfferWindow {
public:
    static constexpr int extraSeconds = 30;

protected:
    std::string placement() const override { return "overtime"; }
    void onGranted() override;
    void onRefused() override;
};
