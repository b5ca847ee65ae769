#pragma once

class RoleControl;
class Trigger;

/// What a fighting role's body does to the arena's own things it touches: it takes a pickup and gets its buff, eats
/// an edible meat chunk, picks up a survival gem, sets off a mine, and hits the gem fish. The roles call these after
/// their own checks (the match runs, its end is undecided, the role lives).
class ArenaContactRules {
public:
    static constexpr int BuffSeconds = 8;
    static constexpr int MineDamage = 20;
    static constexpr int StarTask = 17;
    static constexpr int SpeedUpTask = 16;

    /// The first step of a touch.
    static void enter(RoleControl& role, Trigger& other);
    /// Every step of a touch.
    static void stay(RoleControl& role, Trigger& other);

private:
    static void takePickup(RoleControl& role, Trigger& pickup);
    static void eatMeat(RoleControl& role, Trigger& chunk);
};
