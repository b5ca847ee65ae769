/*
 * Holds plain numeric action ids beside the strings that name animations and their speeds; there
 * is no state and nothing to construct.
 */
#pragma once

/// The animator's action ids and names that the fish models share.
struct ActorAction {
    static constexpr short Stand = 0;
    static constexpr short Hit = 1;
    static constexpr short Die = 2;
    static constexpr short Attack = 11;
    static constexpr short Combat = 12;
    static constexpr short Battle = 13;
    static constexpr short Turn = 14;
    static constexpr const char* ActionTag = "aid";
    static constexpr const char* AttackName = "Attack";
    static constexpr const char* BattleName = "Wrestle";
    static constexpr const char* RunName = "Run";
    // The same string as BattleName although the ids Combat (12) and Battle (13) differ, so code
    // that must tell the two apart needs the id.
    static constexpr const char* CombatName = "Wrestle";
    static constexpr const char* TurnName = "Turn";
    static constexpr const char* RunSpeed = "RunSpeed";
    static constexpr const char* AtkSpeed = "AtkSpeed";
    static constexpr const char* WrestleSpeed = "WrestleSpeed";
    static constexpr const char* TurnSpeed = "TurnSpeed";
};
