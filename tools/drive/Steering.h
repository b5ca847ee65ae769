#pragma once

#include <optional>

#include "engine/core/Math.h"

class Touch;

/// The driver's thumb on the match's stick: `steer` holds it towards a direction, and `play` steers as a fair player
/// would, from what the screen shows (the player's fish and the prey and rivals in view), until the match screen
/// gives way to an offer or a result. A reckless player swims at the rivals instead, the bigger ones first, and so
/// meets its end whatever the rivals' tuning.
///
/// Each mode is played as it is meant to be: a battle by fleeing the bigger and eating the rest, a survival run by
/// keeping clear of its dangers, a carnival (the player is the boss) by hunting the rivals, and a party harpoon match
/// by hunting the nearest rival, keeping out from in front of the harpoon bosses, and holding Space, the sprint key,
/// while a rival is close ahead and energy is left.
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
    /// The carnival boss's way: the nearest rival in view, else the nearest prey, else the middle.
    Vec2 hunt() const;
    /// A party harpoon match: away from the nose of a harpoon boss close by, else at the nearest rival.
    Vec2 huntWithHarpoon() const;
    /// Whether a living rival is close, within a narrow angle of where the player's fish heads.
    bool rivalCloseAhead() const;
    /// Holds or lets go of the sprint key.
    void sprint(bool held);

    bool sprinting_ = false;

    Touch& finger_;
    std::optional<Vec2> origin_;
};
