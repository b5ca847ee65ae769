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
#include "framework/data/rows/DSkin.h"
#include "framework/data/rows/DTask.h"
#include "support/RecordProfile.h"
#include "support/RecordingScreens.h"

/// Runs the test process in a time zone. Each test case has a process of its own, so nothing needs putting back.
inline void useTimeZone(const char* zone) {
    setenv("TZ", zone, 1);
    tzset();
}

/// Tables for the rules over those of RecordProfile: every task counts a thing of its own (task 28 only with fish 1 in
/// skin 1), the pass tracks pay their level in diamonds (free) and gold (premium), there are enough rival names for
/// both ladders, a tutorial chain 1, 2 beside the repeatable step 18, and a special fish -5 that grows, and
/// offers of every kind.
class RulesProfile : public RecordProfile {
protected:
    static constexpr int countryNames = 60;
    static constexpr int tasks = 120;
    static constexpr int adsADay = 6;
    static constexpr int shopRows = 22;
    static constexpr int vipPerkFrame = 2;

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
        // Of the daily tasks drawn second, only 12 is open to a new player's segment.
        for (int id = 13; id <= 16; ++id) taskRows[id - 1].limit = 5;
        // Counted only while the player plays fish 1 in skin 1, as a new player does.
        taskRows[27].fishType = 1;
        taskRows[27].fishTypeSkin = 1;
        data.cacheTable("DTask", taskRows);

        DShop videoOffer;
        videoOffer.id = 1;
        videoOffer.type = 1;
        videoOffer.money = std::to_string(adsADay);
        std::vector<DShop> shop{videoOffer};
        for (int id = 2; id <= shopRows; ++id) {
            DShop offer;
            offer.id = id;
            offer.type = id == 7 || id == 10 ? 3 : id == 11 || id == 12 ? 4 : 2;
            // The gifts' goods stay empty; packs, perks and adornment gifts pay id x 10 diamonds.
            offer.rewardDiamond = id == 8 || id == 9 ? 0 : id * 10;
            for (std::string* cell : {&offer.shopGold, &offer.shopSkin, &offer.shopTickets, &offer.shopRoll,
                                      &offer.shopPearl, &offer.adorn}) {
                *cell = "0";
            }
            shop.push_back(offer);
        }
        // The perks switch the income bonus on; the VIP perk comes with a head frame.
        shop[10].buff = 1;
        shop[10].frameId = vipPerkFrame;
        shop[11].buff = 1;
        data.cacheTable("DShop", shop);

        std::vector<DCountryName> names(countryNames);
        for (int id = 1; id <= countryNames; ++id) names[id - 1].id = id;
        data.cacheTable("DCountryName", names);

        // Special fish -5 takes 10 experience a level up to its cap of level 20 with 50.
        DSkin skin;
        skin.id = 1;
        skin.preId = -5;
        skin.levelExp = "5:10,10:10,15:10,20:10";
        skin.levelReward = "5:1:1,10:1:1,15:1:1,20:1:1";
        skin.maxLevel = "20:50";
        data.cacheTable("DSkin", std::vector{skin});

        std::vector<DGuide> guide(3);
        guide[0].id = 1;
        guide[0].next = 2;
        guide[1].id = 2;
        guide[2].id = 18;
        data.cacheTable("DGuide", guide);

        std::vector<DPartyReward> bands(2);
        for (int i = 0; i < 2; ++i) {
            bands[i].id = i + 1;
            bands[i].type = 2;
            bands[i].rewardRegion = i == 0 ? "1#10" : "11#50";
            bands[i].rewardTicket = i == 0 ? "2#3" : "1#1";
            bands[i].rewardGem = i == 0 ? 50 : 0;
        }
        data.cacheTable("DPartyReward", bands);

        for (int season = 1; season <= DPassCheck::Seasons; ++season) {
            for (int track = 1; track <= DPassCheck::Tracks; ++track) {
                std::vector<DPassCheck> levels(UDPassCheck::levels);
                for (int level = 1; level <= UDPassCheck::levels; ++level) {
                    levels[level - 1].id = level;
                    levels[level - 1].freeReward = fmt::format("2:{}", level);
                    levels[level - 1].PayReward = fmt::format("1:{}", level);
                }
                // The second season's first track starts with a skin and an adornment.
                if (season == 2 && track == 1) levels[0].PayReward = "23:5,2;27:7,1";
                data.cacheTable(DPassCheck::tableOf(season, track), levels);
            }
        }
    }

    static std::int64_t localTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
        return DateTime(year, month, day, hour, minute, second).unixFromLocal();
    }

    RecordingScreens screens;
};
