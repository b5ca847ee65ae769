#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/WallClock.h"
#include "framework/data/DataManage.h"
#include "framework/data/rows/DAdorn.h"
#include "framework/data/rows/DAvatar.h"
#include "framework/data/rows/DFish.h"
#include "framework/data/rows/DFrame.h"
#include "framework/data/rows/DSegment.h"
#include "framework/data/rows/DStarLevel.h"
#include "game/record/DataStorageHelper.h"
#include "game/record/UserData.h"
#include "support/TempFolder.h"

/// A fresh profile with its stored settings open, the clock at a known local time, the log heard, and design tables
/// small enough to reason about: three road steps, two free avatars (2 and 3) and one (1) won by fish 1's first level
/// reward, frames of each kind, two segments and two adornments.
class RecordProfile : public testing::Test {
protected:
    static constexpr std::int64_t noon = 1'800'000'000;  // A Friday morning in January 2027, in UTC.

    RecordProfile() {
        Settings::open(profile.path());
        WallClock::setUnixSeconds(noon);
        Log::setListener([this](const std::string& line) { log.push_back(line); });
        cacheTables();
    }
    ~RecordProfile() override {
        Log::setListener({});
        Settings::close();
    }

    static void cacheTables() {
        DataManage& data = DataManage::Instance();
        DFish fish;
        fish.id = 1;
        fish.baseConsume = "1500";
        data.cacheTable("DFish", std::vector{fish});

        std::vector<DStarLevel> steps(3);
        const std::pair<int, const char*> road[] = {{0, "26:100"}, {5, "27:5"}, {10, "1:10"}};
        for (int i = 0; i < 3; ++i) {
            steps[i].id = i + 1;
            steps[i].star = road[i].first;
            steps[i].reward = road[i].second;
        }
        data.cacheTable("DStarLevel", steps);

        std::vector<DAvatar> avatars(3);
        for (int i = 0; i < 3; ++i) avatars[i].id = i + 1;
        avatars[0].avatarId = 2;
        avatars[1].avatarId = 3;
        avatars[2].avatarId = 1;  // Fish 1's own, won by its first level reward.
        avatars[2].getType = 1;
        avatars[2].avatarConsume = 1;
        avatars[2].forFishSkin = "5_2";  // Also the avatar of fish 5 in skin 2.
        data.cacheTable("DAvatar", avatars);

        std::vector<DFrame> frames(3);
        for (int i = 0; i < 3; ++i) frames[i].id = frames[i].frameId = i + 1;
        frames[1].getType = 8;  // By road step 2.
        frames[1].avatarConsume = 2;
        frames[2].getType = 4;  // From star level 5.
        frames[2].avatarConsume = 5;
        data.cacheTable("DFrame", frames);

        std::vector<DSegment> segments(2);
        segments[0].id = 1;
        segments[0].star = 3;
        segments[1].id = 2;
        data.cacheTable("DSegment", segments);

        std::vector<DAdorn> adorns(2);
        adorns[0].id = 5;
        adorns[0].type = 2;
        adorns[1].id = 12;
        adorns[1].type = 3;
        data.cacheTable("DAdorn", adorns);
    }

    UserData& user = UserData::Manage();
    TempFolder profile;
    std::vector<std::string> log;

    /// Stores a record as a save made before this start would have.
    static void store(const UDData& record, const char* key = UserData::PlayerPrefKey) {
        const std::string secret =
            key == std::string(UserData::PlayerPrefKey) ? UserData::SecretKey() : UserData::BackupsKey();
        DataStorageHelper::SaveData(key, secret, record);
    }
    static std::unique_ptr<UDData> stored(const char* key) {
        const std::string secret =
            key == std::string(UserData::PlayerPrefKey) ? UserData::SecretKey() : UserData::BackupsKey();
        return DataStorageHelper::ReadData<UDData>(key, secret);
    }
    /// A record as a player of some standing saved it yesterday.
    static std::unique_ptr<UDData> savedYesterday(const std::string& name) {
        auto record = UserData::newRecord();
        record->name = name;
        record->lastOffLineTime = noon - DateTime::secondsPerDay;
        return record;
    }
};
