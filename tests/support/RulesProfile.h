#pragma once

#include <gmock/gmock.h>

#include <fmt/format.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "framework/data/rows/DCountryName.h"
#include "framework/data/rows/DGuide.h"
#include "framework/data/rows/DPartyReward.h"
#include "framework/data/rows/DPassCheck.h"
#include "framework/data/rows/DShop.h"
#include "framework/data/rows/DTask.h"
#include "support/RecordProfile.h"
#include "support/RecordingScreens.h"

/// Runs the test process in a time zone. Each test case has a process of its own, so nothing needs putting back.
inline void useTimeZone(const char* zone) {
    setenv("TZ", zone, 1);
    tzset();
}

/// A loaded new player over tables for the rules: every task counts a thing of its own, the pass tracks pay their
/// level in diamonds (free) and gold (premium), and there are enough rival names for both ladders.
class RulesProfile : public RecordProfile {
protected:
    static constexpr int countryNames = 60;
    static constexpr int tasks = 120;
    static constexpr int adsADay = 6;

    RulesProfile() { cacheRuleTables(); }

    /// Loads the stored record, or makes a new player, at the clock's current time.
    void load() { user.Init(); }

    static void cacheRuleTables() {
        DataManage& data = DataManage::Instance();
        std::vector<DTask> taskRows(tasks);
        for (int id = 1; id <= tasks; ++id) {
            DTask& row = taskRows[id - 1];
            row.id = id;
            row.type = id < 28 ? 1 : id < 55 ? 2 : id <= 110 ? 3 : 4;
            // Limited and festival tasks count things open from the first fish on, so their draws succeed.
            row.taskType = id <= 54 ? id : 1 + (id - 55) % 30;
            row.param = 3;
        }
        data.cacheTable("DTask", taskRows);

        DShop videoOffer;
        videoOffer.id = 1;
        videoOffer.money = std::to_string(adsADay);
        std::vector<DShop> shop{videoOffer};
        for (int id = 2; id <= 20; ++id) {
            DShop offer;
            offer.id = id;
            for (std::string* cell : {&offer.shopGold, &offer.shopSkin, &offer.shopTickets, &offer.shopRoll,
                                      &offer.shopPearl, &offer.adorn}) {
                *cell = "0";
            }
            shop.push_back(offer);
        }
        data.cacheTable("DShop", shop);

        std::vector<DCountryName> names(countryNames);
        for (int id = 1; id <= countryNames; ++id) names[id - 1].id = id;
        data.cacheTable("DCountryName", names);

        for (int season = 1; season <= DPassCheck::Seasons; ++season) {
            for (int track = 1; track <= DPassCheck::Tracks; ++track) {
                std::vector<DPassCheck> levels(UDPassCheck::levels);
                for (int level = 1; level <= UDPassCheck::levels; ++level) {
                    levels[level - 1].id = level;
                    levels[level - 1].freeReward = fmt::format("2:{}", level);
                    levels[level - 1].PayReward = fmt::format("1:{}", level);
                }
                data.cacheTable(DPassCheck::tableOf(season, track), levels);
            }
        }
    }

    static std::int64_t localTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
        return DateTime(year, month, day, hour, minute, second).unixFromLocal();
    }

    RecordingScreens screens;
};
