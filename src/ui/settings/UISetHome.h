#pragma once

#include "ui/settings/SettingsWindow.h"

/// The short settings: the avatar, the name and the two switches, as the full window has them. Its avatar badge
/// shows only when the avatar is drawn anew and one is waiting to be claimed.
class UISetHome : public SettingsWindow {
protected:
    bool showHeadInfo() override;
};
