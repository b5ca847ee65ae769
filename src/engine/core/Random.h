#pragma once

#include <cstdint>

#include "engine/core/Math.h"

/// A stream of random numbers that is the same on every machine for the same seed.
class RandomStream {
public:
    constexpr RandomStream() = default;
    explicit constexpr RandomStream(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next();
    /// From `low` up to but excluding `high`; `low` when the range is empty.
    int range(int low, int high);
    float range(float low, float high) { return low + (high - low) * value(); }
    /// From 0 up to but excluding 1.
    float value();
    Vec2 insideUnitCircle();
    Vec3 insideUnitSphere();

private:
    std::uint64_t state_ = 1;
};

/// The game's one random source. What is only for show (particles) keeps a RandomStream of its own, so that drawing
/// a frame or not never changes a match.
class Random {
public:
    static void seed(std::uint64_t seed) { stream_ = RandomStream(seed); }

    /// From `low` up to but excluding `high`; `low` when the range is empty.
    static int range(int low, int high) { return stream_.range(low, high); }
    static float range(float low, float high) { return stream_.range(low, high); }
    static float value() { return stream_.value(); }
    static Vec2 insideUnitCircle() { return stream_.insideUnitCircle(); }
    static Vec3 insideUnitSphere() { return stream_.insideUnitSphere(); }

    /// Any entry of a list that is not empty.
    template <class List>
    static auto& pick(List& list) {
        return list.at(range(0, static_cast<int>(list.size())));
    }

private:
    static inline RandomStream stream_{1};
};
