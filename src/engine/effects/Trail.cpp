/*
 * Records where a node has been and draws the recent part of that path as a ribbon. Each late
 * update moves the trail's own clock on, drops outlived points and may add one where the node is.
 * Drawing starts from the live position, walks back through the points to the exact age limit, and
 * widens that line into quads. Births and ages are all read from the one clock, so a trail on game
 * time holds its shape while the game is held.
 */
#include "engine/effects/Trail.h"

#include "engine/render/Camera.h"
#include "engine/render/Picture.h"
#include "engine/render/Texture.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(Trail);

namespace {

/// Points closer than this are one point, so that a still node adds no folded stretch.
constexpr float samePoint = 1e-6f;

}  // namespace

void Trail::fields(Fields& fields) {
    Effect::fields(fields);
    fields("time", time_);
    fields("width", width_);
    fields("color", color_);
    fields("widthOverLength", widthOverLength_);
    fields("colorOverLength", colorOverLength_);
    fields("picture", picture_);
    fields("mode", mode_);
    fields("minDistance", minDistance_);
    fields("emitting", emitting_);
}

void Trail::clear() {
    points_.clear();
}

void Trail::onEnable() {
    Effect::onEnable();
    clear();
}

void Trail::lateUpdate() {
    refreshPlace();
    clock_ += frameTime();
    // The oldest point stays while the stretch after it is still partly alive, so that the tail can be cut off exactly.
    const auto outlived = [&](size_t index) {
        // With a time of 0.5 and points born at 0, 0.1 and 0.4, at clock 0.7 the first goes
        // because the second is 0.6 old; the second stays because the third is only 0.3 old. A
        // lone point has the live node as its successor while emitting, and is dropped otherwise.
        return index < points_.size() ? clock_ - points_[index].born >= time_ : !emitting_;
    };
    while (!points_.empty() && outlived(1)) points_.erase(points_.begin());
    // This comes after the ageing, so that a trail no longer emitting still runs out.
    if (!emitting_) return;
    const Vec3 here = node().drawnPosition();
    if (points_.empty() ||
        glm::distance(here, points_.back().position) > std::max(minDistance_ * unitScale(), samePoint))
        points_.push_back({here, clock_});
}

// The stored points lag behind by up to the minimum distance; the extra one, of age zero, makes
// the ribbon reach the node.
std::vector<Trail::Point> Trail::head() const {
    std::vector<Point> all = points_;
    if (emitting_) all.push_back({node().drawnPosition(), clock_});
    return all;
}

std::vector<Vec3> Trail::line() const {
    const std::vector<Point> all = head();
    std::vector<Vec3> line;
    // From newest to oldest, which puts the node's end first.
    for (size_t index = all.size(); index-- > 0;) {
        const Point& point = all[index];
        const double age = clock_ - point.born;
        if (age < time_) {
            if (line.empty() || glm::distance(line.back(), point.position) > samePoint) line.push_back(point.position);
            continue;
        }
        // The newest point has no neighbour to cut towards, so if it is too old itself the line
        // stays empty.
        if (index + 1 < all.size()) {
            const Point& newer = all[index + 1];
            const double newerAge = clock_ - newer.born;
            // The share of the stretch that is still alive: with a time of 0.5 and ages of 0.3 and
            // 0.7 it is 0.2 / 0.4, so the tail ends halfway. The lower bound avoids dividing by
            // zero when both were born at once.
            const auto cut = static_cast<float>((time_ - newerAge) / std::max(age - newerAge, 1e-9));
            line.push_back(glm::mix(newer.position, point.position, clamp01(cut)));
        }
        break;
    }
    // A single point has no direction to draw along, so callers get either nothing or at least one
    // stretch.
    return line.size() >= 2 ? line : std::vector<Vec3>{};
}

float Trail::length() const {
    const std::vector<Vec3> points = line();
    float length = 0;
    for (size_t index = 1; index < points.size(); ++index) length += glm::distance(points[index - 1], points[index]);
    return length;
}

Vec3 Trail::drawnCenter() const {
    return node().drawnPosition();
}

void Trail::draw(SpriteBatch& batch, float opacity) {
    drawRibbon(batch, facing(nullptr), nullptr, opacity);
}

void Trail::drawInWorld(SpriteBatch& batch, const Camera& camera) {
    drawRibbon(batch, facing(&camera), &camera, 1);
}

/// Each point of the line gets a pair of corners across it, turned to the viewer; each stretch is a quad between pairs.
void Trail::drawRibbon(SpriteBatch& batch, const Facing& facing, const Camera* camera, float opacity) const {
    const std::vector<Vec3> points = line();
    if (points.empty()) return;
    const Texture& texture = picture_ ? *picture_->texture : Texture::white();
    const Rect uv = picture_ ? picture_->uv : Rect{{0, 0}, {1, 1}};
    const float halfWidth = width_ * unitScale() / 2;
    // A perspective camera sees each point from its own side.
    const bool inPerspective = camera && !camera->isOrthographic();
    const Vec3 eye = camera ? Vec3(camera->placement()[3]) : Vec3(0);

    std::vector<float> along(points.size(), 0);
    for (size_t index = 1; index < points.size(); ++index)
        along[index] = along[index - 1] + glm::distance(points[index - 1], points[index]);
    // A cut can fall on the point before it, so the length is kept above zero for the division
    // below.
    const float total = std::max(along.back(), samePoint);

    std::vector<std::array<SpriteVertex, 2>> pairs;
    for (size_t index = 0; index < points.size(); ++index) {
        // Measured by distance and not by index: points at 0, 1 and 4 units get 0, 0.25 and 1, so
        // uneven spacing does not distort the curves or the picture.
        const float share = along[index] / total;
        // Taken across both neighbours, so that the two quads meeting at a bend share one edge; at
        // the ends it is the single stretch there.
        const Vec3 tangent = points[index == 0 ? 0 : index - 1] - points[std::min(index + 1, points.size() - 1)];
        const Vec3 toViewer = inPerspective ? normalized(eye - points[index]) : facing.toViewer;
        const Vec3 side =
            normalized(glm::cross(normalized(tangent), toViewer)) * (halfWidth * widthOverLength_.at(share, 1));
        Color color = color_ * colorOverLength_.at(share, Color::white());
        color.a *= opacity;
        if (camera) color = hazed(color, points[index], *camera, mode_);
        const float u = uv.min.x + uv.size().x * share;
        pairs.push_back({SpriteVertex{points[index] + side, {u, uv.max.y}, color},
                         SpriteVertex{points[index] - side, {u, uv.min.y}, color}});
    }
    for (size_t index = 1; index < pairs.size(); ++index) {
        const auto& [nearLeft, nearRight] = pairs[index - 1];
        const auto& [farLeft, farRight] = pairs[index];
        // The corners go round the outline; listing them pair by pair would cross the quad over
        // itself.
        batch.quad(texture, {nearLeft, farLeft, farRight, nearRight}, mode_);
    }
}
