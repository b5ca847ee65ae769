/*
 * Turns quads and triangles into packed vertices and sorts their indices into runs, one draw call
 * each. A shape is cut to the clip rectangle, dropped if it cannot be seen, and then given to the
 * earliest run that keeps the look of the drawing order. A coarse grid over the screen remembers
 * the last run in each cell for that choice. `begin` sets the matrix that the grid depends on, so
 * it comes before the shapes, and `flush` uploads and draws the runs in order.
 */
#include "engine/render/SpriteBatch.h"

#include <GLES3/gl3.h>

#include "engine/render/Picture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/render/VertexArray.h"

namespace {

const Rect wholeScreen{{-1, -1}, {1, 1}};

/// Each of the four cuts adds at most one corner to a convex shape, and two to a folded quad.
struct Polygon {
    // A quad may grow to 4 + 4 * 2 = 12 corners.
    std::array<SpriteVertex, 12> corners;
    int count = 0;
};

SpriteVertex between(const SpriteVertex& a, const SpriteVertex& b, float t) {
    return {glm::mix(a.position, b.position, t), glm::mix(a.uv, b.uv, t),
            Color::of(glm::mix(a.color.vec(), b.color.vec(), t)),
            Color::of(glm::mix(a.outlineColor.vec(), b.outlineColor.vec(), t)),
            glm::mix(a.outlineWidth, b.outlineWidth, t)};
}

/// Keeps what lies on the `side` (1 or -1) of `limit` along an axis.
Polygon cut(const Polygon& polygon, int axis, float limit, float side) {
    Polygon kept;
    // One step may add two corners, the kept one and the crossing, so it starts only with room for
    // both.
    for (int i = 0; i < polygon.count && kept.count + 2 <= std::ssize(kept.corners); ++i) {
        const SpriteVertex& from = polygon.corners[i];
        const SpriteVertex& to = polygon.corners[(i + 1) % polygon.count];
        // Positive inside the limit and negative outside, for either side.
        const float fromDepth = (from.position[axis] - limit) * side;
        const float toDepth = (to.position[axis] - limit) * side;
        if (fromDepth >= 0) kept.corners[kept.count++] = from;
        // An edge from 0 to 10 cut at 4, keeping the greater side, has depths -4 and 6, so t = -4
        // / -10 = 0.4 and the new corner lies at 4. A corner exactly on the limit has depth 0 and
        // is not added twice.
        if (fromDepth * toDepth < 0) kept.corners[kept.count++] = between(from, to, fromDepth / (fromDepth - toDepth));
    }
    return kept;
}

/// Premultiplied, where adding light is blending with an alpha of 0; so both kinds share their draw calls.
glm::u8vec4 pack(Color color, bool additive) {
    const Vec4 straight = glm::clamp(color.vec(), 0.f, 1.f);
    // The 0.5 rounds to the nearest byte: a channel of 0.5 at alpha 0.5 gives 0.25 * 255 + 0.5 =
    // 64.25, stored as 64.
    return Vec4(Vec3(straight) * straight.a, additive ? 0 : straight.a) * 255.f + 0.5f;
}

const Shader& shaderFor(SpriteMode mode) {
    switch (mode) {
        case SpriteMode::Flat: return Shader::get("sprite", "FLAT");
        case SpriteMode::Glyph: return Shader::get("sprite", "GLYPH");
        case SpriteMode::Grey: return Shader::get("sprite", "GREY");
        // Additive shapes arrive here as Normal, since `add` has already put the difference into
        // their vertex colours.
        default: return Shader::get("sprite");
    }
}

}  // namespace

void SpriteBatch::begin(const Mat4& viewProjection) {
    viewProjection_ = viewProjection;
    clip_.reset();
    vertices_.clear();
    // The runs themselves stay in the vector; `runFor` clears one when it is taken again.
    runCount_ = 0;
    topRun_ = {};
}

void SpriteBatch::quad(const Texture& texture, const std::array<SpriteVertex, 4>& corners, SpriteMode mode) {
    addClipped(texture, corners.data(), 4, mode);
}

void SpriteBatch::triangle(const Texture& texture, const std::array<SpriteVertex, 3>& corners, SpriteMode mode) {
    addClipped(texture, corners.data(), 3, mode);
}

void SpriteBatch::rect(const Texture& texture, const Mat4& matrix, const Rect& local, const Rect& uv, Color color,
                       SpriteMode mode) {
    // Picks x from one corner of the rectangle and y from another, from `local` and `uv` alike, so
    // the two stay paired.
    const auto corner = [&](Vec2 Rect::*x, Vec2 Rect::*y) {
        return SpriteVertex{matrix * Vec4((local.*x).x, (local.*y).y, 0, 1), {(uv.*x).x, (uv.*y).y}, color};
    };
    quad(texture,
         {corner(&Rect::min, &Rect::min), corner(&Rect::max, &Rect::min), corner(&Rect::max, &Rect::max),
          corner(&Rect::min, &Rect::max)},
         mode);
}

void SpriteBatch::picture(const Picture& picture, Vec3 center, Vec3 right, Vec3 up, Color color, SpriteMode mode) {
    // The local square from -1 to 1 lands with its lower left corner at center - right - up. The
    // third column may be 0 because the local z is 0.
    const Mat4 matrix{Vec4(right, 0), Vec4(up, 0), Vec4(0), Vec4(center, 1)};
    rect(*picture.texture, matrix, {{-1, -1}, {1, 1}}, picture.uv, color, mode);
}

void SpriteBatch::addClipped(const Texture& texture, const SpriteVertex* corners, int count, SpriteMode mode) {
    const auto isInside = [&](const SpriteVertex& corner) { return clip_->contains(corner.position); };
    // Shapes wholly inside skip the cutting. The test for a missing clip comes first, because
    // `isInside` reads the clip.
    if (!clip_ || std::all_of(corners, corners + count, isInside)) return add(texture, corners, count, mode);
    if (clip_->empty()) return;
    Polygon polygon{.count = count};
    std::copy_n(corners, count, polygon.corners.begin());
    // Cuts at the lower limit and then at the upper one, first along x and then along y; what one
    // cut keeps goes into the next.
    for (int axis = 0; axis < 2 && polygon.count > 0; ++axis)
        polygon = cut(cut(polygon, axis, clip_->min[axis], 1), axis, clip_->max[axis], -1);
    if (polygon.count >= 3) add(texture, polygon.corners.data(), polygon.count, mode);
}

void SpriteBatch::add(const Texture& texture, const SpriteVertex* corners, int count, SpriteMode mode) {
    // Starts inside out, so the first projected corner sets both ends.
    Rect bounds{Vec2(INFINITY), Vec2(-INFINITY)};
    int behind = 0;
    bool visible = false;
    for (const SpriteVertex& corner : std::span(corners, count)) {
        visible |= corner.color.a > 0 || corner.outlineColor.a > 0;
        const Vec4 projected = viewProjection_ * Vec4(corner.position, 1);
        if (projected.w > 0) {
            const Vec2 point = Vec2(projected) / projected.w;
            bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
        } else {
            ++behind;
        }
    }
    // A corner behind the eye has no usable screen position, so the shape is taken to cover the
    // whole screen. That may cost a draw call but keeps the order right.
    bounds = behind > 0 ? wholeScreen : bounds.intersection(wholeScreen);
    // Comes before `runFor`, so a shape that cannot be seen neither opens a run nor marks the
    // grid.
    if (!visible || behind == count || bounds.empty()) return;

    const bool additive = mode == SpriteMode::Additive;
    Run& run = runFor(texture, additive ? SpriteMode::Normal : mode, bounds);
    const auto first = static_cast<unsigned>(vertices_.size());
    // A fan around the first corner: four corners give the triangles 0 1 2 and 0 2 3.
    for (int i = 2; i < count; ++i) run.indices.insert(run.indices.end(), {first, first + i - 1, first + i});
    for (const SpriteVertex& corner : std::span(corners, count)) {
        vertices_.push_back({corner.position, corner.uv, pack(corner.color, additive), pack(corner.outlineColor, false),
                             corner.outlineWidth});
    }
}

// Finds the run for a shape and marks its cells with it. If icons are run 0 and the labels over
// them run 1, a second row in untouched cells starts again from 0, so its icon joins run 0 and its
// label run 1.
SpriteBatch::Run& SpriteBatch::runFor(const Texture& texture, SpriteMode mode, const Rect& screenBounds) {
    const auto cell = [](Vec2 point) {
        // Maps -1 to cell 0 and 0 to cell 48; 1 would give 96 and is held at 95.
        return glm::clamp(glm::ivec2((point + 1.f) * (gridSize / 2.f)), 0, gridSize - 1);
    };
    const glm::ivec2 low = cell(screenBounds.min);
    const glm::ivec2 high = cell(screenBounds.max);

    // The shape may not go before the highest run in its cells, or it would slip under something
    // drawn earlier. That run itself will do, as its triangles keep their order.
    short index = 0;
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) index = std::max(index, topRun_[y][x]);
    }
    while (index < runCount_ && (runs_[index].texture != &texture || runs_[index].mode != mode)) ++index;
    for (int y = low.y; y <= high.y; ++y) std::fill_n(&topRun_[y][low.x], high.x - low.x + 1, index);
    if (index < runCount_) return runs_[index];

    // `index` equals the old count here. A run kept from an earlier batch is used again before the
    // vector grows.
    if (runCount_++ == std::ssize(runs_)) runs_.emplace_back();
    Run& run = runs_[index];
    run.texture = &texture;
    run.mode = mode;
    run.indices.clear();
    return run;
}

int SpriteBatch::triangleCount() const {
    size_t indices = 0;
    for (const Run& run : std::span(runs_.data(), runCount_)) indices += run.indices.size();
    return static_cast<int>(indices / 3);
}

void SpriteBatch::upload() const {
    static const VertexArray buffers(sizeof(PackedVertex),
                                     {{3, VertexArray::Float, offsetof(PackedVertex, position)},
                                      {2, VertexArray::Float, offsetof(PackedVertex, uv)},
                                      {4, VertexArray::UnitByte, offsetof(PackedVertex, color)},
                                      {4, VertexArray::UnitByte, offsetof(PackedVertex, outlineColor)},
                                      {1, VertexArray::Float, offsetof(PackedVertex, outlineWidth)}});
    // Joined in run order; `flush` counts its offsets in the same order.
    static std::vector<unsigned> indices;
    indices.clear();
    for (const Run& run : std::span(runs_.data(), runCount_))
        indices.insert(indices.end(), run.indices.begin(), run.indices.end());
    buffers.fill(std::as_bytes(std::span(vertices_)), indices, VertexArray::Usage::EveryFrame);
}

void SpriteBatch::flush() {
    if (runCount_ == 0) return;
    upload();
    glDisable(GL_CULL_FACE);
    // Shapes are tested against the depths but leave none, so they do not hide one another. The
    // mask stays off afterwards.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // A window's first frame may meet several pages at once.
    static std::vector<const Texture*> textures;
    textures.clear();
    for (const Run& run : std::span(runs_.data(), runCount_)) textures.push_back(run.texture);
    // Done before the first bind, which would otherwise read each file in turn.
    Texture::readTogether(textures);
    size_t offset = 0;
    for (const Run& run : std::span(runs_.data(), runCount_)) {
        const Shader& shader = shaderFor(run.mode);
        shader.use();
        shader.set("viewProjection", viewProjection_);
        run.texture->bind();
        // The offset counts indices, not bytes or triangles.
        VertexArray::draw(offset, run.indices.size());
        offset += run.indices.size();
    }
    // Keeps the matrix but drops the clip, so a caller that goes on adding must set its clip
    // again.
    begin(viewProjection_);
}
