/*
 * Turns a graphic's local shapes into batch vertices. Each drawing call passes its colours through
 * tinted, then vertex moves the corners by the node's matrix, and the batch receives the result
 * with a sprite mode. The matrix is taken once at construction, so a painter does not follow later
 * movement of its node. The batch, node and context are held by reference and must outlive it.
 */
#include "engine/canvas/Painter.h"

#include "engine/canvas/Canvas.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace {

/// The share of each channel in what the eye sees as brightness.
constexpr Vec3 brightness{0.299f, 0.587f, 0.114f};

}  // namespace

Painter::Painter(SpriteBatch& batch, const Node& node, const CanvasContext& context)
    : batch_(batch), node_(node), context_(context), matrix_(node.drawnMatrix()) {}

// The weights add up to 1, so white stays white, while pure red becomes a grey of 0.299. Alpha is
// kept.
Color Painter::drained(Color color) {
    const float grey = glm::dot(Vec3(color.r, color.g, color.b), brightness);
    return {grey, grey, grey, color.a};
}

Color Painter::tinted(Color color) const {
    // The tint comes first, so the grey reflects the brightness of the tinted colour.
    const Color shown = color * context_.tint;
    return context_.grey ? drained(shown) : shown;
}

void Painter::rect(const Texture& texture, const Rect& local, const Rect& uv, Color color, SpriteMode mode) {
    quad(texture, {local.min, {local.max.x, local.min.y}, local.max, {local.min.x, local.max.y}},
         {uv.min, {uv.max.x, uv.min.y}, uv.max, {uv.min.x, uv.max.y}}, color, mode);
}

void Painter::quad(const Texture& texture, const std::array<Vec2, 4>& local, const std::array<Vec2, 4>& uv, Color color,
                   SpriteMode mode) {
    // The vertex colour is drained here, but the texture has colours of its own, so Normal also
    // becomes Grey. Other modes are passed on unchanged.
    const Color shown = tinted(color);
    batch_.quad(texture,
                {vertex(local[0], uv[0], shown), vertex(local[1], uv[1], shown), vertex(local[2], uv[2], shown),
                 vertex(local[3], uv[3], shown)},
                context_.grey && mode == SpriteMode::Normal ? SpriteMode::Grey : mode);
}

void Painter::triangle(const Texture& texture, const std::array<Vec2, 3>& local, const std::array<Vec2, 3>& uv,
                       Color color, SpriteMode mode) {
    const Color shown = tinted(color);
    batch_.triangle(texture,
                    {vertex(local[0], uv[0], shown), vertex(local[1], uv[1], shown), vertex(local[2], uv[2], shown)},
                    context_.grey && mode == SpriteMode::Normal ? SpriteMode::Grey : mode);
}

void Painter::glyph(const Texture& texture, const Rect& local, const Rect& uv, Color color, Color outlineColor,
                    float outlineWidth) {
    // Glyphs keep their mode in a grey group, so both colours must be greyed here.
    const Color shown = tinted(color);
    const Color outline = tinted(outlineColor);
    const auto corner = [&](Vec2 at, Vec2 uvAt) {
        SpriteVertex corner = vertex(at, uvAt, shown);
        corner.outlineColor = outline;
        corner.outlineWidth = outlineWidth;
        return corner;
    };
    batch_.quad(texture,
                {corner(local.min, uv.min), corner({local.max.x, local.min.y}, {uv.max.x, uv.min.y}),
                 corner(local.max, uv.max), corner({local.min.x, local.max.y}, {uv.min.x, uv.max.y})},
                SpriteMode::Glyph);
}

float Painter::pixelsPerUnit() const {
    // Without a camera the answer is 0, so callers must not divide by it unchecked.
    const Camera* camera = Canvas::of(node_).camera();
    if (!camera) return 0;
    const Vec3 origin = matrix_ * Vec4(0, 0, 0, 1);
    // Only the local x axis is measured. If the origin lands on pixel (100, 50) and this point on
    // (103, 54), the result is 5.
    const Vec3 across = matrix_ * Vec4(1, 0, 0, 1);
    return glm::distance(Vec2(camera->worldToScreen(origin)), Vec2(camera->worldToScreen(across)));
}

SpriteVertex Painter::vertex(Vec2 local, Vec2 uv, Color color) const {
    return {matrix_ * Vec4(local, 0, 1), uv, color};
}
