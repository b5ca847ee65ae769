#pragma once

#include "engine/render/Listed.h"

class Camera;
class SpriteBatch;

/// A component that draws flat things over the world: the canvas. It calls `joinList` when it is enabled and
/// `leaveList` when it is disabled. Particles and trails below its node leave their drawing to it.
class Overlay : public Listed<Overlay> {
public:
    /// The camera it is drawn through, after that camera's world; nothing is drawn without a running one.
    virtual const Camera* overlayCamera() const = 0;
    /// In world space, back to front; depth plays no part.
    virtual void drawOverlay(SpriteBatch& batch) = 0;

protected:
    ~Overlay() = default;
};
