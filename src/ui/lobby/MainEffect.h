#pragma once

#include "ui/lobby/BackgroundChoice.h"

/// The lobby sea's backdrop: the player's chosen one from the moment the lobby wakes, following each new choice for
/// as long as the lobby lives, shown or not.
class MainEffect : public BackgroundChoice {
protected:
    void wake() override;
};
