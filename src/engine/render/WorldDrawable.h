#pragma once

#include "engine/core/Math.h"
#include "engine/render/Listed.h"

class Camera;
class SpriteBatch;

/// A component that draws see-through things among the world, such as bubbles and trails: after the solid world of
/// every running camera that draws one, testing the depth but never writing it. It calls `joinList` when it starts
/// drawing there and `leaveList` when it stops.
class WorldDrawable : public Listed<WorldDrawable> {
public:
    /// Where it stands, for the order: those farther from the camera are drawn first.
    virtual Vec3 drawnCenter() const = 0;
    /// The batch is set to the camera's view and projection; the camera is there for things that face it.
    virtual void drawInWorld(SpriteBatch& batch, const Camera& camera) = 0;

protected:
    ~WorldDrawable() = default;
};
