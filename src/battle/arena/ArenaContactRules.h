#pragma once

class RoleControl;
class Trigger;

/// What a fighting role's body does to the arena's own things it touches: it eats prey, school fish and settled meat
/// chunks, takes pickups and gets their buffs, sets off a mine, picks up survival gems and hits the gem fish. The
/// roles call these after their own checks (the match runs, its end is undecided, the role lives) and after the
/// contacts between roles. In party-harpoon mode nobody eats: touched things are only cleared away.
class ArenaContactRules {
public:
    static constexpr int BuffSeconds = 8;
    static constexpr int MineDamage = 20;
    static constexpr int StarTask = 17;
    static constexpr int SpeedUpTask = 16;
    static constexpr float MeatEnergy = 0.7f;
    static constexpr float FullEnergy = 3.5f;
    static constexpr int GemBanner = 3;

    /// The first step of a touch.
    static void enter(RoleControl& role, Trigger& other);
    /// Every step of a touch.
    static void stay(RoleControl& role, Trigger& other);

private:
    /// Mines only on entry; pickups on entry and while touching.
    static void touchObstacle(RoleControl& role, Trigger& other, bool entering);
    static void takePickup(RoleControl& role, int kind);
    static void eatMeat(RoleControl& role, Trigger& chunk);
    static void clearInHarpoonMode(RoleControl& role, Trigger& other);
    /// The drop that held a chunk goes back to its pool once all its chunks are gone.
    static void afterChunk(Trigger& chunk);
};
