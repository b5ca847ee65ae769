#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/core/Math.h"

class Texture;
struct Picture;

enum class SpriteMode {
    Normal,
    Additive,
    /// The vertex colour in the shape of the texture's alpha.
    Flat,
    /// A Single texture holding a distance field: 0.5 on the glyph's edge, more inside.
    Glyph,
    /// As Normal, then drained of colour: what is locked or not yet earned.
    Grey,
};

struct SpriteVertex {
    /// In the world.
    Vec3 position{0};
    Vec2 uv{0};
    /// Straight alpha, like `outlineColor`.
    Color color;
    /// For glyphs: the outline covers field values from 0.5 - `outlineWidth` to 0.5.
    Color outlineColor = Color::clear();
    float outlineWidth = 0;
};

/// Collects textured shapes and draws them as if in the order given, facing either way. A shape joins an earlier draw
/// call of its texture whenever nothing drawn since overlaps it, so a list of fifty rows costs about as many calls as
/// one row; that is far cheaper per pixel than a shader that picks among textures. Only `flush` needs a GL context.
class SpriteBatch {
public:
    /// Forgets what was collected and the clip rectangle.
    void begin(const Mat4& viewProjection);
    /// Draws with whatever depth test is set, and starts afresh.
    void flush();

    /// In world x and y; what is added from now on is cut to it.
    void setClip(const std::optional<Rect>& clip) { clip_ = clip; }
    const std::optional<Rect>& clip() const { return clip_; }

    /// The corners go round the shape.
    void quad(const Texture& texture, const std::array<SpriteVertex, 4>& corners, SpriteMode mode = SpriteMode::Normal);
    void triangle(const Texture& texture, const std::array<SpriteVertex, 3>& corners,
                  SpriteMode mode = SpriteMode::Normal);
    /// `local` placed by `matrix`, with `uv.min` at `local.min`.
    void rect(const Texture& texture, const Mat4& matrix, const Rect& local, const Rect& uv, Color color,
              SpriteMode mode = SpriteMode::Normal);
    /// The whole picture around `center`; `right` and `up` reach from there to its edges.
    void picture(const Picture& picture, Vec3 center, Vec3 right, Vec3 up, Color color,
                 SpriteMode mode = SpriteMode::Normal);

    int triangleCount() const;

private:
    struct PackedVertex {
        Vec3 position;
        Vec2 uv;
        glm::u8vec4 color;
        glm::u8vec4 outlineColor;
        float outlineWidth;
    };

    /// The triangles of one draw call.
    struct Run {
        const Texture* texture;
        SpriteMode mode;
        std::vector<unsigned> indices;
    };

    static constexpr int gridSize = 96;

    void addClipped(const Texture& texture, const SpriteVertex* corners, int count, SpriteMode mode);
    void add(const Texture& texture, const SpriteVertex* corners, int count, SpriteMode mode);
    Run& runFor(const Texture& texture, SpriteMode mode, const Rect& screenBounds);
    void upload() const;

    Mat4 viewProjection_{1};
    std::optional<Rect> clip_;
    std::vector<PackedVertex> vertices_;
    /// Those past `runCount_` are kept for their memory.
    std::vector<Run> runs_;
    int runCount_ = 0;
    /// For each cell of the screen, the last run that draws there.
    std::array<std::array<short, gridSize>, gridSize> topRun_{};
};
