/*
 * Draws a model into a bitmap in software. The model is turned, measured with its ink and scaled
 * to pixels; then each primitive's surface and ink hull go through one triangle filler with a
 * shared depth buffer. Solid primitives come first, so that blended and glowing ones are laid over
 * them. Drawing happens at several samples per pixel, and the border is added once the picture is
 * back at its final size.
 */
#include "bake/model/Portrait.h"

#include <algorithm>

#include "bake/model/Colour.h"

namespace bake {
namespace {

// In the turned model's space, with y up and z towards the viewer. Normals stay in that space even
// after positions have gone to pixels.
const glm::vec3 towardsLight = glm::normalize(glm::vec3(0.1f, 0.8f, 0.6f));
const glm::vec3 shadowTint(0.74f, 0.78f, 0.92f);

// Narrow steps give hard edges between shadow, light and highlight. A mid grey of 0.5 facing the
// light straight on keeps its 0.5 and is then mixed a fifth of the way to white, to 0.6; below a
// light of 0.12 the full shadow tint applies.
glm::vec3 toonShade(glm::vec3 colour, glm::vec3 normal) {
    const float light = glm::dot(normal, towardsLight);
    colour *= glm::mix(shadowTint, glm::vec3(1), glm::smoothstep(0.12f, 0.2f, light));
    colour *= 0.95f + 0.05f * light;
    return glm::mix(colour, glm::vec3(1), 0.2f * glm::smoothstep(0.93f, 0.95f, light));
}

/// A depth-buffered drawing surface. Positions are in its pixels, with z growing towards the viewer.
class Easel {
public:
    // The starting depth lies far behind any model, so the first solid thing drawn at a pixel
    // wins.
    explicit Easel(glm::ivec2 size) : bitmap_(size), depths_(size_t(size.x * size.y), -1e30f) {}

    const Bitmap& bitmap() const { return bitmap_; }

    void drawSurface(const Primitive& primitive) {
        const Material& material = primitive.material;
        const bool glows = material.look == "glow";
        for (const glm::uvec3& triangle : primitive.mesh.triangles) {
            const std::vector<Vertex>& all = primitive.mesh.vertices;
            const Vertex &a = all[triangle.x], &b = all[triangle.y], &c = all[triangle.z];
            const bool front = facesViewer(a.position, b.position, c.position);
            if (!front && !material.doubleSided) continue;
            fill(a.position, b.position, c.position, material.blended || glows, [&](glm::vec3 share) {
                glm::vec4 colour = a.colour * share.x + b.colour * share.y + c.colour * share.z;
                if (!material.texture.empty()) {
                    colour *= material.texture.sample(a.uv * share.x + b.uv * share.y + c.uv * share.z);
                }
                if (material.unlit || glows) return colour;
                const glm::vec3 normal = glm::normalize(a.normal * share.x + b.normal * share.y + c.normal * share.z);
                // The back of a double-sided triangle is lit as if its normal pointed at the
                // viewer's side.
                return glm::vec4(toonShade(colour, front ? normal : -normal), colour.a);
            });
        }
    }

    // The hull is the mesh pushed out along its ink, of which only the far side is drawn. The
    // surface in front hides it by depth, so ink shows just where the hull sticks out past the
    // silhouette or a fold.
    void drawHull(const Mesh& mesh) {
        for (const glm::uvec3& triangle : mesh.triangles) {
            const Vertex &a = mesh.vertices[triangle.x], &b = mesh.vertices[triangle.y], &c = mesh.vertices[triangle.z];
            if (a.ink == glm::vec3(0) && b.ink == glm::vec3(0) && c.ink == glm::vec3(0)) continue;
            const glm::vec3 p = a.position + a.ink, q = b.position + b.ink, r = c.position + c.ink;
            if (!facesViewer(p, q, r)) fill(p, q, r, false, [](glm::vec3) { return inkColour; });
        }
    }

private:
    // Twice the signed area; its sign tells the winding.
    static float area(glm::vec2 a, glm::vec2 b, glm::vec2 c) {
        return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    }

    // Rows count downwards, which reverses the winding: the counter-clockwise (0, 0), (1, 0), (0,
    // 1) lands on (0, 0), (1, 0), (0, -1) with an area of -1.
    static bool facesViewer(glm::vec2 a, glm::vec2 b, glm::vec2 c) { return area(a, b, c) < 0; }

    template <class Shader>
    void fill(glm::vec3 a, glm::vec3 b, glm::vec3 c, bool blended, Shader shader) {
        const float whole = area(a, b, c);
        // A triangle seen edge-on covers nothing and would divide by almost 0 below.
        if (std::abs(whole) < 1e-6f) return;
        const glm::ivec2 low = glm::max(glm::ivec2(glm::min(a, glm::min(b, c))), 0);
        const glm::ivec2 high = glm::min(glm::ivec2(glm::max(a, glm::max(b, c))), bitmap_.size() - 1);
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x) {
                const glm::vec2 pixel = glm::vec2(x, y) + 0.5f;
                // Each corner's share is the area opposite it over the whole. Dividing by the
                // signed whole makes the shares positive inside for both windings, which hulls and
                // double-sided surfaces need.
                const glm::vec3 share =
                    glm::vec3(area(pixel, b, c), area(pixel, c, a), area(pixel, a, b)) * (1 / whole);
                if (share.x < 0 || share.y < 0 || share.z < 0) continue;
                const float depth = glm::dot(share, glm::vec3(a.z, b.z, c.z));
                float& nearest = depths_[size_t(y) * size_t(bitmap_.size().x) + size_t(x)];
                if (depth <= nearest) continue;
                // A blended pixel leaves the depth alone, so it does not hide what is drawn after
                // it.
                if (blended) {
                    bitmap_.at(x, y) = Bitmap::over(shader(share), bitmap_.at(x, y));
                } else {
                    bitmap_.at(x, y) = glm::vec4(glm::vec3(shader(share)), 1);
                    nearest = depth;
                }
            }
        }
    }

    Bitmap bitmap_;
    std::vector<float> depths_;
};

Bitmap withBorder(const Bitmap& picture, float width) {
    Bitmap result(picture.size());
    // Cover ends at width + alpha, at most width + 1, so this square misses nothing.
    const int reach = int(std::ceil(width)) + 1;
    const glm::ivec2 last = picture.size() - 1;
    const auto isClear = [&](int x, int y) {
        // Clamping makes a solid pixel at the picture's rim its own neighbour, so a model cut off
        // by the frame gets no border there.
        return picture.at(std::clamp(x, 0, last.x), std::clamp(y, 0, last.y)).a < 1;
    };
    for (int y = 0; y <= last.y; ++y) {
        for (int x = 0; x <= last.x; ++x) {
            const float alpha = picture.at(x, y).a;
            const bool onEdge = isClear(x - 1, y) || isClear(x + 1, y) || isClear(x, y - 1) || isClear(x, y + 1);
            if (alpha == 0 || !onEdge) continue;
            for (int row = std::max(y - reach, 0); row <= std::min(y + reach, last.y); ++row) {
                for (int column = std::max(x - reach, 0); column <= std::min(x + reach, last.x); ++column) {
                    // Cover fades over the last pixel: with width 3 and a solid edge pixel, a
                    // distance of 3.5 gives 0.5. The largest cover wins, as adding them up would
                    // thicken the rim.
                    const float cover = std::min(width + alpha - glm::length(glm::vec2(column - x, row - y)), 1.0f);
                    if (cover > result.at(column, row).a) result.at(column, row) = {glm::vec3(inkColour), cover};
                }
            }
        }
    }
    result.draw(picture);
    return result;
}

}  // namespace

Bitmap Portrait::paint(const Model& model) const {
    // Applied from the right: yaw about the model's own upright axis, then pitch, then roll in the
    // picture plane.
    const glm::quat turn = eulerTurn({0, 0, roll}) * eulerTurn({pitch, 0, 0}) * eulerTurn({0, yaw, 0});
    std::vector<Primitive> primitives = model.primitives;
    Bounds seen;
    for (Primitive& primitive : primitives) {
        primitive.mesh.transform(glm::mat4_cast(turn)).edit([&](Vertex& vertex) {
            vertex.ink *= inkScale;
            // Measured with the scaled ink, so that a fitted picture does not cut the outline off.
            seen.include(vertex.position + vertex.ink);
        });
    }

    const glm::vec2 room = (glm::vec2(size) - 2 * (margin + border)) / glm::vec2(seen.size());
    // The tighter side decides: with 256 pixels, a margin of 4 and no border, 248 are left, so a
    // model 2 wide and 1 high fits at 124 per unit, or 372 at 3 samples. A span of 2 gives 128 per
    // unit whatever the model's size.
    const float zoom = float(samples) * (span > 0 ? float(size.y) / span : std::min(room.x, room.y));
    const glm::vec3 toPixels(zoom, -zoom, zoom);
    // The focus is given in the unturned model's space, so it has to turn along.
    const glm::vec3 centre = span > 0 ? turn * focus : seen.centre();
    for (Primitive& primitive : primitives) {
        primitive.mesh.edit([&](Vertex& vertex) {
            vertex.position = (vertex.position - centre) * toPixels + glm::vec3(glm::vec2(size * samples) / 2.0f, 0);
            // The ink is an offset, so it is scaled and flipped like the position but not moved.
            vertex.ink *= toPixels;
        });
    }

    // Blended and glowing parts write no depth, so the solid ones must be down before them. Each
    // group keeps the model's order.
    std::stable_partition(primitives.begin(), primitives.end(), [](const Primitive& primitive) {
        return !primitive.material.blended && primitive.material.look != "glow";
    });
    Easel easel(size * samples);
    for (const Primitive& primitive : primitives) {
        easel.drawSurface(primitive);
        easel.drawHull(primitive.mesh);
    }
    const Bitmap picture = easel.bitmap().shrunk(samples);
    // Added after shrinking, so that its width counts in final pixels.
    return border > 0 ? withBorder(picture, border) : picture;
}

}  // namespace bake
