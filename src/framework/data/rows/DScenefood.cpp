/*
 * Expands the packed food cells into lists of prey and plans for the school areas, parsing the
 * text anew on each call.
 */
#include "framework/data/rows/DScenefood.h"

#include "framework/data/SheetGenCommonFunc.h"

std::vector<MonsterAndNumber> DScenefood::getMonsters() const {
    std::vector<MonsterAndNumber> monsters;
    for (const std::string& pair : split(foodnumber, ','))
        monsters.push_back({parseInt(cellPiece(pair, ':', 0)), parseInt(cellPiece(pair, ':', 1))});
    return monsters;
}

std::map<int, RandomFishsData> DScenefood::getFishSchools() const {
    std::map<int, RandomFishsData> schools;
    const auto plans = split(fishSchool, ';');
    for (int place = 0; place < std::ssize(plans); ++place) {
        const auto parts = split(plans[place], ',');
        if (parts.size() != 3) continue;
        // The key is the plan's place, counted from 0, so a skipped plan leaves a gap and the
        // later ones keep their areas: if the second of three is malformed, keys 0 and 2 remain.
        schools[place] = {SheetGenCommonFunc::GetListInt(parts[0], ':'), SheetGenCommonFunc::GetListInt(parts[1], ':'),
                          parseInt(parts[2])};
    }
    return schools;
}
