#pragma once

#include <map>
#include <vector>

#include "framework/data/Data.h"

struct MonsterAndNumber {
    int monsterId = 0;
    int number = 0;
};

/// The plan of one school area.
struct RandomFishsData {
    std::vector<int> fishsIds;
    std::vector<int> fishsNumbers;
    int fishRefreshTime = 0;
};

/// The food of an arena. The id is the match type: 1 survival, 2 battle, 3 party.
struct DScenefood : Data {
    static constexpr std::string_view TableName = "DScenefood";

    COLUMN(int, type);
    /// Refills stop at this many prey.
    COLUMN(int, number);
    /// The starting "kind:count" pairs.
    COLUMN(std::string, foodnumber);
    /// A refill's "seconds:count".
    COLUMN(std::string, time);
    /// A "kinds,counts,second" plan per school area, joined by ";".
    COLUMN(std::string, fishSchool);

    std::vector<MonsterAndNumber> getMonsters() const;
    /// The plans by their place in the cell. One without exactly three parts is skipped.
    std::map<int, RandomFishsData> getFishSchools() const;
};
