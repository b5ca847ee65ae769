#pragma once

#include <array>

#include "engine/canvas/CanvasContext.h"
#include "engine/render/SpriteBatch.h"

class Node;
class Texture;

/// What a graphic draws with in its node's turn: shapes in the node's local units (pivot at the origin), tinted, greyed
/// and clipped as the nodes above ask. A graphic never touches the batch's clip or matrix itself.
class Painter {
public:
    Painter(SpriteBatch& batch, const Node& node, const CanvasContext& context);

    const Node& node() const { return node_; }
    const CanvasContext& context() const { return context_; }
    /// The colour as it will be drawn: times the inherited tint, and grey where a group asks for it.
    Color tinted(Color color) const;
    /// Of the same brightness, without hue.
    static Color drained(Color color);

    /// `local` of the node, with `uv.min` at `local.min`.
    void rect(const Texture& texture, const Rect& local, const Rect& uv, Color color,
              SpriteMode mode = SpriteMode::Normal);
    /// Corners in local units going round the shape.
    void quad(const Texture& texture, const std::array<Vec2, 4>& local, const std::array<Vec2, 4>& uv, Color color,
              SpriteMode mode = SpriteMode::Normal);
    void triangle(const Texture& texture, const std::array<Vec2, 3>& local, const std::array<Vec2, 3>& uv, Color color,
                  SpriteMode mode = SpriteMode::Normal);
    /// One letter from a distance-field texture; the outline covers field values from 0.5 - `outlineWidth` to 0.5.
    void glyph(const Texture& texture, const Rect& local, const Rect& uv, Color color, Color outlineColor,
               float outlineWidth);

    /// How many screen pixels one local unit covers, for a crisp choice of detail.
    float pixelsPerUnit() const;

private:
    SpriteVertex vertex(Vec2 local, Vec2 uv, Color color) const;

    SpriteBatch& batch_;
    const Node& node_;
    const CanvasContext& context_;
    Mat4 matrix_;
};
