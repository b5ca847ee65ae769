#pragma once

/// What a task counts: `DTask::taskType`.
namespace TaskType {
enum Value : int {
    Videos = 1,
    Battles = 2,
    Meals = 3,
    RaffleSpins = 4,
    SurvivalSeconds = 5,
    BoardSlots = 6,
    Merges = 7,
    Segment = 8,
    HighestFish = 9,
    Kills = 11,
    KillsInOneBattle = 12,
    Carnivals = 13,
    SpeedUpsTaken = 16,
    StarsTaken = 17,
    MinutesOnline = 18,
    KillsWhileInvincible = 19,
    KillsWhileSpedUp = 20,
    SurvivalLife = 24,
    Damage = 25,
    BattlesWithAllKills = 26,
    DiamondsSpent = 27,
    /// These four count only with the fish and skin that the task names.
    KillsWithLook = 28,
    MealsWithLook = 29,
    DamageWithLook = 30,
    LifeGainedWithLook = 31,
    PartyMatches = 33,
    PartyKills = 34,
};
}  // namespace TaskType

/// `DTask::type`.
namespace TaskCategory {
enum Value : int { Daily = 1, Achievement = 2, LimitTime = 3, Festival = 4 };
}

/// `TaskData::receiveType`.
namespace TaskState {
enum Value : int { InProgress = 1, Claimable = 2, Claimed = 3 };
}
