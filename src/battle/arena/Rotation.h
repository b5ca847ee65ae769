#pragma once

#include "engine/scene/Component.h"

/// Spins a crown about the up axis at the game's crown speed.
class Rotation : public Component {
protected:
    void fixedUpdate() override;
};
