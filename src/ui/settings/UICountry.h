#pragma once

#include "framework/windows/UIWindow.h"

/// A window of flags, one toggle a country. Choosing one changes nothing yet: the settings' own list is where the
/// player's country is chosen.
class UICountry : public UIWindow {
public:
    void show() override;
    void OnToggleChanged(bool isOn);

protected:
    void init() override;
};
