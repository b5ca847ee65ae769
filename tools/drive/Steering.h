#pragma once

#include <optional>

#include "engine/core/Math.h"

class Touch;

/// The driver's thumb on the match's stick: `steer` holds it towards a direction, and `play` steers as a fair player
/// would, from what the screen shows (the player's fish and the prey and rivals in view), until the match screen
/// gives way to an offer or a result. A reckless player swims at the rivals instead, the bigger ones first, and so
/// meets its end whatever the rivals' tuning.
class Steering {
public:
    enum class Style { Fair, Reckless };

    explicit Steering(Touch& finger) : finger_(finger) {}

    /// Screen axes, x right and y up; a zero direction centres the stick and keeps it held.
    void steer(Vec2 direction);
    /// Plays for at most `seconds` of game time; says whether the match screen gave way within them.
    bool play(double seconds, Style style = Style::Fair);
    /// Lifts the thumb off the stick.
    void letGo();

private:
    /// Where to head from what is in view: away from a bigger rival or a survival danger close by, else the nearest
    /// prey or gem cluster, else the middle.
    Vec2 choose() const;
    /// The nearest rival in view at the player's level or above, else the nearest in view, else the middle.
    Vec2 chooseRecklessly() const;

    Touch& finger_;
    std::optional<Vec2> origin_;
};
