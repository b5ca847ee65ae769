#pragma once

#include "engine/scene/Component.h"

/// One member of a flock; its FlockBox does the steering.
class FlockAgent : public Component {
public:
    void fields(Fields& fields) override;

    bool isAlive() const { return alive_; }
    /// It stops steering, stays where it is and no longer counts as anyone's neighbour.
    void onDeath() { alive_ = false; }

private:
    friend class FlockBox;

    float speed_ = 4;
    /// How near it lets a neighbour come.
    float spacing_ = 1.4f;
    /// Rolls with its heading so that a camera looking straight down sees its side.
    bool showsSide_ = true;
    bool alive_ = true;
    /// In the box's own x-z plane.
    Vec2 position_{0};
    Vec2 velocity_{0};
};
