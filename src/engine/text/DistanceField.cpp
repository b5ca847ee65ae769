#include "engine/text/DistanceField.h"

#include <cmath>
#include <limits>

namespace {

constexpr float far = std::numeric_limits<float>::max();

/// The padded coverage, from 0 to 1, read as 0 beyond its borders.
class Coverage {
public:
    Coverage(std::span<const std::uint8_t> pixels, glm::ivec2 size, int margin)
        : size_(size + 2 * margin), values_(size_.x * size_.y, 0.f) {
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x)
                values_[(y + margin) * size_.x + x + margin] = pixels[y * size.x + x] / 255.f;
        }
    }

    glm::ivec2 size() const { return size_; }
    float operator()(int x, int y) const {
        return x < 0 || y < 0 || x >= size_.x || y >= size_.y ? 0.f : values_[y * size_.x + x];
    }

    /// Towards more coverage.
    Vec2 slope(int x, int y) const {
        const auto at = [&](int dx, int dy) { return (*this)(x + dx, y + dy); };
        const float across = at(1, -1) + 2 * at(1, 0) + at(1, 1) - at(-1, -1) - 2 * at(-1, 0) - at(-1, 1);
        const float down = at(-1, 1) + 2 * at(0, 1) + at(1, 1) - at(-1, -1) - 2 * at(0, -1) - at(1, -1);
        return normalized(Vec2(across, down));
    }

    /// Whether the edge passes through this pixel, or runs along its side to a pixel covered the other way.
    bool onEdge(int x, int y) const {
        const float value = (*this)(x, y);
        if (value > 0 && value < 1) return true;
        const auto opposite = [&](int dx, int dy) { return (*this)(x + dx, y + dy) == 1 - value; };
        return opposite(-1, 0) || opposite(1, 0) || opposite(0, -1) || opposite(0, 1);
    }

    /// How far the pixel's centre lies outside the edge (negative: inside), in pixels, along `slope`. A straight
    /// edge slanting across the pixel covers it in a share that grows as a square near its corners, linearly between.
    float edgeDistance(int x, int y, Vec2 slope) const {
        const float value = (*this)(x, y);
        Vec2 along = glm::abs(slope);
        if (along.x == 0 || along.y == 0) return 0.5f - value;
        if (along.x < along.y) std::swap(along.x, along.y);
        const float corner = 0.5f * along.y / along.x;
        if (value < corner) return 0.5f * (along.x + along.y) - std::sqrt(2 * along.x * along.y * value);
        if (value < 1 - corner) return (0.5f - value) * along.x;
        return -0.5f * (along.x + along.y) + std::sqrt(2 * along.x * along.y * (1 - value));
    }

private:
    glm::ivec2 size_;
    std::vector<float> values_;
};

/// For each pixel, the nearest point of the edge found so far and the square of its distance. A border of pixels
/// that never learn of a point saves the sweeps from testing the edges of the grid.
class NearestEdge {
public:
    explicit NearestEdge(glm::ivec2 size)
        : size_(size), row_(size.x + 2), points_(row_ * (size.y + 2), Vec2(far)), squares_(points_.size(), far) {}

    void seed(int x, int y, Vec2 point) {
        const int at = index(x, y);
        points_[at] = point;
        squares_[at] = sqrLength(centre(x, y) - point);
    }

    float distance(int x, int y) const { return std::sqrt(squares_[index(x, y)]); }

    static Vec2 centre(int x, int y) { return {x + 0.5f, y + 0.5f}; }

    /// Each pixel takes its neighbours' nearest points where they are nearer than its own: first those above it,
    /// left to right and back, then those below it, from the bottom.
    void sweep() {
        const int up = -row_;
        for (int y = 0; y < size_.y; ++y) {
            for (int x = 0; x < size_.x; ++x) {
                for (const int from : {-1, up - 1, up, up + 1}) offer(x, y, from);
            }
            for (int x = size_.x - 1; x >= 0; --x) offer(x, y, 1);
        }
        for (int y = size_.y - 1; y >= 0; --y) {
            for (int x = size_.x - 1; x >= 0; --x) {
                for (const int from : {1, row_ + 1, row_, row_ - 1}) offer(x, y, from);
            }
            for (int x = 0; x < size_.x; ++x) offer(x, y, -1);
        }
    }

private:
    int index(int x, int y) const { return (y + 1) * row_ + x + 1; }

    void offer(int x, int y, int step) {
        const int at = index(x, y);
        const Vec2 offered = points_[at + step];
        const float square = sqrLength(centre(x, y) - offered);
        if (square < squares_[at]) {
            points_[at] = offered;
            squares_[at] = square;
        }
    }

    glm::ivec2 size_;
    int row_;
    std::vector<Vec2> points_;
    std::vector<float> squares_;
};

}  // namespace

std::vector<std::uint8_t> distanceField(std::span<const std::uint8_t> pixels, glm::ivec2 size, int reach) {
    const Coverage coverage(pixels, size, reach);
    const glm::ivec2 padded = coverage.size();
    NearestEdge nearest(padded);
    for (int y = 0; y < padded.y; ++y) {
        for (int x = 0; x < padded.x; ++x) {
            if (!coverage.onEdge(x, y)) continue;
            const Vec2 slope = coverage.slope(x, y);
            nearest.seed(x, y, NearestEdge::centre(x, y) + slope * coverage.edgeDistance(x, y, slope));
        }
    }
    nearest.sweep();

    std::vector<std::uint8_t> field(padded.x * padded.y);
    const float scale = 127.5f / static_cast<float>(reach);
    for (int y = 0; y < padded.y; ++y) {
        for (int x = 0; x < padded.x; ++x) {
            const float distance = std::min(nearest.distance(x, y), static_cast<float>(reach));
            const float signedDistance = coverage(x, y) >= 0.5f ? distance : -distance;
            field[y * padded.x + x] =
                static_cast<std::uint8_t>(std::lround(std::clamp(127.5f + signedDistance * scale, 0.f, 255.f)));
        }
    }
    return field;
}
