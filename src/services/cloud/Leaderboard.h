#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"

struct Picture;

enum class UserScope { Everyone = 0, FriendsOnly = 1 };
enum class TimeScope { Today = 0, Week = 1, AllTime = 2 };

struct LeaderboardData {
    std::string UserID;
    std::string Name;
    const Picture* Portrait = nullptr;
    bool IsFriend = false;
    int Rank = 0;
    std::int64_t Score = 0;
    std::string FormattedValue;
    DateTime Date;
};

/// A page of a platform's own leaderboard. The game's ladders are local and do not use it.
struct Leaderboard {
    std::string Id;
    std::string Title;
    /// The player's own row.
    LeaderboardData UserData;
    std::vector<LeaderboardData> Datas;
};
