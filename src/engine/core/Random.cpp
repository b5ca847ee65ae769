/*
 * Derives every kind of draw from the one 64-bit generator, so each call moves the stream on.
 */
#include "engine/core/Random.h"

// SplitMix64.
std::uint64_t RandomStream::next() {
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

int RandomStream::range(int low, int high) {
    if (high <= low) return low;
    // In 64 bits the span cannot overflow, even from the lowest int to the highest.
    const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(next() % count));
}

float RandomStream::value() {
    // A float holds 24 bits exactly, so the largest result stays below 1.
    return static_cast<float>(next() >> 40) / (1 << 24);
}

Vec2 RandomStream::insideUnitCircle() {
    // Redraws points outside the circle, so the number of draws varies.
    for (;;) {
        const Vec2 point{range(-1.f, 1.f), range(-1.f, 1.f)};
        if (sqrLength(point) <= 1) return point;
    }
}

Vec3 RandomStream::insideUnitSphere() {
    for (;;) {
        const Vec3 point{range(-1.f, 1.f), range(-1.f, 1.f), range(-1.f, 1.f)};
        if (sqrLength(point) <= 1) return point;
    }
}
