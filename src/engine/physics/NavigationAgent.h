#pragma once

#include "engine/scene/Component.h"

/// Works out where a swimmer should be next on its way to a goal; its owner moves the node there. The arenas are open
/// water, so the way is a straight line.
class NavigationAgent : public Component {
public:
    void setSpeed(float speed) { speed_ = speed; }
    void setDestination(Vec3 destination) { destination_ = flat(destination); }
    Vec3 nextPosition() const { return position_; }
    /// Whether it is switched on and so has a position of its own.
    bool isPlaced() const { return running(); }
    /// Puts it there, with no goal.
    void warp(Vec3 position) { position_ = destination_ = flat(position); }

protected:
    void onEnable() override { warp(node().position()); }
    void fixedUpdate() override;

private:
    float speed_ = 0;
    Vec3 position_{0};
    Vec3 destination_{0};
};
