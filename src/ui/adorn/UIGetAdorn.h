#pragma once

#include "framework/windows/UIWindow.h"

/// Announces an adornment the player has just been given; it grants nothing itself. It is always the last window
/// of a claim-all chain. The first adornment, before the equip lesson is done, leads from here to the adornments
/// window to put it on.
class UIGetAdorn : public UIWindow {
public:
    void Show(int adornId);
    void OnClickContinue();

    int adornId() const { return adornId_; }

private:
    void init() override;

    int adornId_ = 0;
    bool isGuideEquip = false;
};
