#pragma once

#include "ui/lobby/BackgroundChoice.h"

/// A backdrop that follows the player's choice only while it is switched on, and catches up when switched on again.
class ChangeBackground : public BackgroundChoice {
protected:
    void onEnable() override;
    void onDisable() override;
};
