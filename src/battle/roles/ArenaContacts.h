#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"

class Monster;
class Node;
class RoleControl;
class ShoalFood;
class Trigger;

/// Where a role's body meets the arena's own objects: prey, shoal fish, meat, props, gems and the gem fish. Those
/// objects belong to the arena, which installs the rules here when it starts; the roles call them from their contact
/// handlers after their own guards (the match runs, its end is undecided, the role lives) and after the contacts
/// between roles. Until the arena installs them, touching those objects does nothing.
class ArenaContacts {
public:
    struct Worth {
        int exp = 0;
        int blood = 0;
    };

    /// The first step of a touch of anything but a role.
    static inline std::function<void(RoleControl&, Trigger&)> enter;
    /// Every step of such a touch.
    static inline std::function<void(RoleControl&, Trigger&)> stay;
    /// What a prey fish is worth as a meal.
    static inline std::function<Worth(Monster&)> monsterWorth;

    /// Pulls a prey fish into a mouth; `byPlayer` when the player's fish eats it.
    static inline std::function<void(Monster&, Node* mouth, bool byPlayer)> pullMonster;
    /// Asks a shoal fish to be eaten; it answers whether it was, with its worth.
    static inline std::function<void(ShoalFood&, Node* mouth, bool byPlayer, std::function<void(bool, Worth)>)>
        eatShoal;

    /// The prey a bot may steer for, or null; and whether a prey (by its node) is being eaten.
    static inline std::function<Node*(Node& bot)> latelyMonster;
    static inline std::function<bool(Node& monster)> isMonsterTaken;
    /// Takes a pooled arena object: a meat drop of `blood` ("Food" or "Food_<blood>"), a prop of a kind. Null when
    /// the arena has none to give.
    static inline std::function<Node*(const std::string& key, int blood)> makeFood;
    static inline std::function<Node*(int obType)> makeProp;
    /// Returns a meat drop or a prop to its pool.
    static inline std::function<void(Node&)> park;
    /// A rival killed in the carnival bursts into gems where it fell.
    static inline std::function<void(Vec3 at)> carnivalKill;

    static void onEnter(RoleControl& role, Trigger& other) {
        if (enter) enter(role, other);
    }
    static void onStay(RoleControl& role, Trigger& other) {
        if (stay) stay(role, other);
    }
    static void pull(Monster& monster, Node* mouth, bool byPlayer) {
        if (pullMonster) pullMonster(monster, mouth, byPlayer);
    }
    static void eat(ShoalFood& fish, Node* mouth, bool byPlayer, std::function<void(bool, Worth)> done) {
        if (eatShoal) eatShoal(fish, mouth, byPlayer, std::move(done));
    }
    static Worth worthOf(Monster& monster) { return monsterWorth ? monsterWorth(monster) : Worth{}; }
};
