#pragma once

class SpriteBatch;

/// A component that the canvas draws in its node's turn, while it is running.
class CanvasDrawable {
public:
    /// `opacity` is that of the groups above the node. The clip rectangle is already set.
    virtual void draw(SpriteBatch& batch, float opacity) = 0;

protected:
    ~CanvasDrawable() = default;
};
