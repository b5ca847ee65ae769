#pragma once

#include <optional>

#include "engine/core/Math.h"

class Touch;

/// The driver's thumb on the match's stick: `steer` holds it towards a direction, and `play` steers as a fair player
/// would, from what the screen shows (the player's fish and the prey and rivals in view), until the match screen
/// gives way to an offer or a result.
class Steering {
public:
    explicit Steering(Touch& finger) : finger_(finger) {}

    /// Screen axes, x right and y up; a zero direction centres the stick and keeps it held.
    void steer(Vec2 direction);
    /// Plays for at most `seconds` of game time; says whether the match screen gave way within them.
    bool play(double seconds);

private:
    /// Where to head from what is in view: the nearest prey, away from a bigger rival close by, else the middle.
    Vec2 choose() const;

    Touch& finger_;
    std::optional<Vec2> origin_;
};
