/*
 * Turns a picture, or a white texture when there is none, into rectangles and triangles for the
 * painter. The paint method fits the rectangle with drawnRect, then takes one of two routes:
 * paintSliced crops to the rectangle from filledPart, while paintRadial covers a partial sweep
 * with wedges. Both let slice pair local rectangles with texture rectangles, and both read texture
 * coordinates from the uncropped piece, so a partial fill uncovers the picture instead of
 * squeezing it. No geometry is cached: it is worked out from the current fields at each paint.
 */
#include "engine/canvas/Image.h"

#include "engine/canvas/Painter.h"
#include "engine/render/Picture.h"
#include "engine/render/Texture.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(Image);

namespace {

const Rect wholeTexture{{0, 0}, {1, 1}};

/// A part of the picture drawn straight onto a part of the node.
struct Piece {
    Rect local;
    Rect uv;

    // Maps a local point linearly into the texture rectangle. It divides by the local size, so a
    // piece must not be empty; slice drops empty cells and paint returns early on an empty
    // rectangle.
    Vec2 uvAt(Vec2 point) const { return uv.min + (point - local.min) / local.size() * uv.size(); }
};

/// At most nine pieces; a picture without borders is one.
struct Pieces {
    std::array<Piece, 9> pieces;
    int count = 0;

    std::span<const Piece> all() const { return {pieces.data(), static_cast<size_t>(count)}; }
};

/// Cuts along one axis at the borders, which shrink together when the rectangle is too small for them.
std::array<float, 4> cuts(float low, float high, float lowBorder, float highBorder) {
    const float room = high - low;
    // Borders of 30 and 50 in a room of 40 give a squeeze of 0.5, so they become 15 and 25 and the
    // cuts fall at 0, 15, 15 and 40. The middle strip is then empty.
    const float squeeze = lowBorder + highBorder > room ? room / (lowBorder + highBorder) : 1;
    return {low, low + lowBorder * squeeze, high - highBorder * squeeze, high};
}

Pieces slice(const Picture* picture, Rect rect, float borderScale) {
    Pieces sliced;
    if (!picture || !picture->isSliced()) {
        sliced.pieces[sliced.count++] = {rect, picture ? picture->uv : wholeTexture};
        return sliced;
    }
    // Borders are left, top, right, bottom; the cuts run from the bottom left.
    const Vec4 borders = picture->borders * borderScale;
    // Borders are in picture units, so they are divided by the picture's size and scaled to its
    // share of the texture: 10 of 100 in a uv range 0.5 wide is 0.05. Neither the border scale nor
    // the squeeze enters here, so the corners still show their whole border area.
    const Vec4 uvBorders =
        picture->borders / Vec4(picture->size, picture->size) * Vec4(picture->uv.size(), picture->uv.size());
    const auto xs = cuts(rect.min.x, rect.max.x, borders.x, borders.z);
    const auto ys = cuts(rect.min.y, rect.max.y, borders.w, borders.y);
    const Rect uv = picture->uv;
    const std::array<float, 4> us{uv.min.x, uv.min.x + uvBorders.x, uv.max.x - uvBorders.z, uv.max.x};
    const std::array<float, 4> vs{uv.min.y, uv.min.y + uvBorders.w, uv.max.y - uvBorders.y, uv.max.y};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect local{{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}};
            // Squeezed or missing borders leave cells without area, and uvAt would divide by zero
            // on them.
            if (!local.empty())
                sliced.pieces[sliced.count++] = {local, {{us[column], vs[row]}, {us[column + 1], vs[row + 1]}}};
        }
    }
    return sliced;
}

/// A convex shape, cut out of a piece.
struct Polygon {
    std::array<Vec2, 8> corners;
    int count = 0;
};

float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Keeps what lies to the left of the line from `a` to `b`.
Polygon keepLeftOf(const Polygon& polygon, Vec2 a, Vec2 b) {
    Polygon kept;
    const auto side = [&](Vec2 point) { return cross(b - a, point - a); };
    // A step can add two corners, so the loop stops unless two slots are free. Cutting a convex
    // shape by a line adds at most one corner, so a rectangle cut three times has at most seven.
    for (int i = 0; i < polygon.count && kept.count + 2 <= std::ssize(kept.corners); ++i) {
        const Vec2 from = polygon.corners[i];
        const Vec2 to = polygon.corners[(i + 1) % polygon.count];
        const float fromSide = side(from);
        const float toSide = side(to);
        if (fromSide >= 0) kept.corners[kept.count++] = from;
        // Signed distances of 3 and -1 put the crossing at 3 / 4 of the way. The strict comparison
        // keeps a corner lying on the line from being added twice.
        if (fromSide * toSide < 0) kept.corners[kept.count++] = glm::mix(from, to, fromSide / (fromSide - toSide));
    }
    return kept;
}

/// Where a ray from the middle of a square from -1 to 1 meets its edge.
Vec2 edgeAt(float degrees) {
    const Vec2 direction{std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
    // Dividing by the larger component pushes the unit direction out to the square: 0 degrees
    // gives (1, 0) and 45 degrees gives (1, 1).
    return direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

float startAngle(FillOrigin origin) {
    switch (origin) {
        case FillOrigin::Right: return 0;
        case FillOrigin::Top: return 90;
        case FillOrigin::Left: return 180;
        case FillOrigin::Bottom: return 270;
    }
    return 90;
}

/// The angles of a sweep's edge points, with every corner of the square it passes, so that each neighbouring pair
/// spans one side.
std::vector<float> sweep(float from, float degrees) {
    constexpr float corner = 45;
    std::vector<float> angles{from};
    const float direction = degrees < 0 ? -1.f : 1.f;
    // The first corner strictly beyond the start, in the direction of the sweep. From 90 by -90
    // degrees this is 45, and the next one, -45, lies past the end, so the angles are 90, 45 and
    // 0.
    float next = direction > 0 ? std::floor((from - corner) / 90 + 1) * 90 + corner
                               : std::ceil((from - corner) / 90 - 1) * 90 + corner;
    while ((next - from) * direction < std::abs(degrees)) {
        angles.push_back(next);
        next += 90 * direction;
    }
    angles.push_back(from + degrees);
    return angles;
}

}  // namespace

void Image::fields(Fields& fields) {
    Graphic::fields(fields);
    fields("picture", picture_);
    fields("keepAspect", keepAspect_);
    fields("borderScale", borderScale_);
    fields("flat", flat_);
    fields("grey", grey_);
    fields("fill", fill_);
    fields("fillAmount", fillAmount_);
    fields("fillOrigin", fillOrigin_);
    fields("clockwise", clockwise_);
}

void Image::wake() {
    sizeIfUnsized();
}

void Image::setPicture(const Picture* picture) {
    picture_ = picture;
    sizeIfUnsized();
}

void Image::setPicture(std::string_view path) {
    // An empty path clears the picture, which leaves the node's size alone.
    setPicture(path.empty() ? nullptr : Picture::load(std::string(path)));
}

void Image::setNativeSize() {
    if (picture_) node().setSize(picture_->size);
}

void Image::setFill(FillMode mode, std::optional<FillOrigin> origin, bool clockwise) {
    fill_ = mode;
    fillOrigin_ = origin;
    clockwise_ = clockwise;
}

void Image::sizeIfUnsized() {
    // Only a size of exactly zero on both axes counts as unset, so once a picture has sized the
    // node, later pictures keep that size.
    if (node().size() == Vec2(0)) setNativeSize();
}

Rect Image::drawnRect() const {
    const Rect rect = node().rect();
    if (!keepAspect_ || !picture_ || picture_->size.x <= 0 || picture_->size.y <= 0) return rect;
    // The smaller ratio keeps both sides inside: a 100 by 50 picture in a 200 by 200 node gets
    // min(2, 4) = 2 and is drawn 200 by 100, centred.
    const float scale = std::min(rect.size().x / picture_->size.x, rect.size().y / picture_->size.y);
    const Vec2 half = picture_->size * scale * 0.5f;
    return {rect.center() - half, rect.center() + half};
}

Rect Image::filledPart(Rect whole) const {
    // The setter clamps, but the value bound in fields is the bare member, so it is clamped again
    // here.
    const float amount = clamp01(fillAmount_);
    if (amount >= 1) return whole;
    const bool vertical = fill_ == FillMode::Vertical;
    const FillOrigin fallback = vertical ? FillOrigin::Bottom : FillOrigin::Left;
    // An origin counts only if it lies on the fill's axis. A horizontal fill from the top falls
    // back to the left, as does an image without a fill mode.
    const bool fits =
        fillOrigin_ && (vertical == (*fillOrigin_ == FillOrigin::Bottom || *fillOrigin_ == FillOrigin::Top));
    const FillOrigin origin = fits ? *fillOrigin_ : fallback;
    const int axis = vertical ? 1 : 0;
    const float length = whole.size()[axis] * amount;
    Rect part = whole;
    if (origin == FillOrigin::Left || origin == FillOrigin::Bottom) {
        part.max[axis] = whole.min[axis] + length;
    } else {
        // A width of 200 filled to 0.25 from the right moves the left edge to 50 before the right
        // one.
        part.min[axis] = whole.max[axis] - length;
    }
    return part;
}

void Image::paint(Painter& painter) {
    const Rect rect = drawnRect();
    if (rect.empty() || fillAmount_ <= 0) return;
    // A full radial fill takes the cheaper route, where filledPart returns the whole rectangle.
    if (fill_ == FillMode::Radial && fillAmount_ < 1) {
        paintRadial(painter, rect);
    } else {
        paintSliced(painter, rect, filledPart(rect));
    }
}

void Image::paintSliced(Painter& painter, Rect rect, Rect shown) const {
    const Texture& texture = picture_ ? *picture_->texture : Texture::white();
    const SpriteMode mode = flat_ ? SpriteMode::Flat : grey_ ? SpriteMode::Grey : SpriteMode::Normal;
    // Flat wins over grey in the mode, so when both are set the grey goes into the colour instead.
    const Color color = flat_ && grey_ ? Painter::drained(this->color()) : this->color();
    const Pieces pieces = slice(picture_, rect, borderScale_);
    for (const Piece& piece : pieces.all()) {
        const Rect local = piece.local.intersection(shown);
        if (!local.empty()) painter.rect(texture, local, {piece.uvAt(local.min), piece.uvAt(local.max)}, color, mode);
    }
}

void Image::paintRadial(Painter& painter, Rect rect) const {
    const Texture& texture = picture_ ? *picture_->texture : Texture::white();
    const SpriteMode mode = flat_ ? SpriteMode::Flat : grey_ ? SpriteMode::Grey : SpriteMode::Normal;
    const Color color = flat_ && grey_ ? Painter::drained(this->color()) : this->color();
    const Pieces pieces = slice(picture_, rect, borderScale_);

    // The sweep is measured on the rectangle squeezed to a square, so the share of the angle is the share of the area.
    const Vec2 center = rect.center();
    const Vec2 half = rect.size() * 0.5f;
    // Angles grow anticlockwise, so a clockwise sweep is negative. A quarter from the top is -90
    // degrees, which gives two wedges that cover the top right quadrant.
    const float degrees = 360 * clamp01(fillAmount_) * (clockwise_ ? -1.f : 1.f);
    const std::vector<float> angles = sweep(startAngle(fillOrigin_.value_or(FillOrigin::Top)), degrees);
    for (size_t i = 0; i + 1 < angles.size(); ++i) {
        Vec2 a = center + edgeAt(angles[i]) * half;
        Vec2 b = center + edgeAt(angles[i + 1]) * half;
        // A clockwise sweep yields its points in the wrong order for keepLeftOf, which needs the
        // wedge to lie left of its edges.
        if (cross(a - center, b - center) < 0) std::swap(a, b);
        for (const Piece& piece : pieces.all()) {
            Polygon cut{.corners = {piece.local.min,
                                    {piece.local.max.x, piece.local.min.y},
                                    piece.local.max,
                                    {piece.local.min.x, piece.local.max.y}},
                        .count = 4};
            cut = keepLeftOf(keepLeftOf(keepLeftOf(cut, center, a), a, b), b, center);
            // A convex polygon splits into a fan around its first corner. One with fewer than
            // three corners missed the wedge and draws nothing.
            for (int corner = 2; corner < cut.count; ++corner) {
                const std::array<Vec2, 3> local{cut.corners[0], cut.corners[corner - 1], cut.corners[corner]};
                painter.triangle(texture, local, {piece.uvAt(local[0]), piece.uvAt(local[1]), piece.uvAt(local[2])},
                                 color, mode);
            }
        }
    }
}
