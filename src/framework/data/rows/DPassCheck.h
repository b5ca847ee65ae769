#pragma once

#include "framework/data/Data.h"

/// One level of a battle-pass track. Each track has a table of its own: see `tableOf`.
struct DPassCheck : Data {
    static constexpr std::string_view TableName = "DPassCheck";

    COLUMN(int, freeIcon);
    COLUMN(int, payIcon);
    /// Text keys.
    COLUMN(std::string, freeName);
    COLUMN(std::string, payName);
    /// Reward texts.
    COLUMN(std::string, freeReward);
    COLUMN(std::string, PayReward);
    COLUMN(int, needExp);
    /// 1 on the levels whose premium reward is previewed.
    COLUMN(int, SeniorSign);
    /// Diamonds that open the next level.
    COLUMN(int, NextCost);

    static constexpr int Seasons = 4;
    static constexpr int Tracks = 3;

    static std::string tableOf(int season, int track) {
        return "DPassCheck" + std::to_string(season) + "_" + std::to_string(track);
    }
};
