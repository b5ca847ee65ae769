/*
 * Loads, stamps and stores the player's record. Init takes the given text or the main key, and
 * falls back to the backup or a new record only when no text was given. The chosen record becomes
 * udData_ before InitData and MyData run, and the currency is set up last, just ahead of the
 * caller's completion. Save encodes through GetSaveGameData, writes the main key, then refreshes
 * the backup from what it reads back.
 */
#include "game/record/UserData.h"

#include <algorithm>
#include <climits>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/WallClock.h"
#include "game/record/DataStorageHelper.h"
#include "game/record/MyData.h"
#include "game/record/SaveKeys.h"

UserData::UserData() = default;
UserData::~UserData() = default;

UserData& UserData::Manage() {
    // Never destroyed: windows and rules may still reach it while the run winds down.
    static UserData* const instance = new UserData;
    return *instance;
}

std::string UserData::SecretKey() {
    return SaveKeys::of(PlayerPrefKey);
}

std::string UserData::BackupsKey() {
    return SaveKeys::of(PlayerBackupsKey);
}

void UserData::failNotLoaded() {
    fail("the player's record was used before it was loaded");
}

int UserData::secondsUntil(std::int64_t unixSeconds) {
    // Clamped before narrowing, so a time 3000000000 seconds ahead gives INT_MAX instead of
    // wrapping. A time already past gives a negative result.
    return static_cast<int>(std::clamp<std::int64_t>(unixSeconds - WallClock::unixSeconds(), INT_MIN, INT_MAX));
}

bool UserData::canDecode(const std::string& dataSource) {
    return !dataSource.empty() && DataStorageHelper::DecryptData<UDData>(dataSource, SecretKey()) != nullptr;
}

void UserData::Init(const std::string& dataSource, const std::function<void()>& onInitComplete) {
    // All four keys are checked before anything is read or replaced, so a bad build setting never passes for a
    // missing save, nor stops a load half-way.
    SaveKeys::checkAll();
    const std::string key = SecretKey();
    const std::string backupKey = BackupsKey();

    std::unique_ptr<UDData> record;
    if (!dataSource.empty()) {
        record = DataStorageHelper::DecryptData<UDData>(dataSource, key);
        if (!record) {
            Log::report("the downloaded save could not be read; the game goes on with the one it has");
            return;
        }
    } else {
        record = DataStorageHelper::ReadData<UDData>(PlayerPrefKey, key);
        if (!record) DataStorageHelper::keepUnreadable(PlayerPrefKey);
    }

    if (record) {
        // The backup takes the record as decoded, before InitData works on it. A downloaded save
        // is put there too.
        if (!DataStorageHelper::SaveData(PlayerBackupsKey, backupKey, *record)) {
            Log::report("the backup of the save could not be stored; the next save tries again");
        }
    } else {
        record = readBackupOrStartOver();
    }
    if (udData_) replaced_.push_back(std::move(udData_));
    udData_ = std::move(record);

    InitData();
    // The callback holds `onInitComplete` by reference, so it must run before Init returns.
    MyData::Manage().InitMyData([&] {
        initCurrency();
        if (onInitComplete) onInitComplete();
    });
}

std::unique_ptr<UDData> UserData::readBackupOrStartOver() {
    std::unique_ptr<UDData> backup = DataStorageHelper::ReadData<UDData>(PlayerBackupsKey, BackupsKey());
    // Stays false for a new player, so the saves of that run do write a backup.
    restoredFromBackup_ = backup != nullptr;
    if (backup) {
        Log::info("回档");
        return backup;
    }
    DataStorageHelper::keepUnreadable(PlayerBackupsKey);
    Log::info("使用默认");
    return newRecord();
}

void UserData::Save() {
    if (isClear || !udData_) return;
    // Encoding also stamps the leave time, so each Save moves it. The optional is filled because
    // udData_ was checked above.
    if (!DataStorageHelper::SaveData(PlayerPrefKey, *GetSaveGameData())) {
        Log::report("the game could not be saved; the last save is kept, and the next save tries again");
    }
    // A run restored from the backup keeps that backup as it was, in case the restored record is what went wrong.
    if (restoredFromBackup_) return;
    // The backup is made from the stored text read back, not from the record in memory, so a save
    // that does not decode cannot replace a good backup.
    if (const auto stored = DataStorageHelper::ReadData<UDData>(PlayerPrefKey, SecretKey())) {
        DataStorageHelper::SaveData(PlayerBackupsKey, BackupsKey(), *stored);
    }
}

std::optional<std::string> UserData::GetSaveGameData() {
    if (!udData_) return std::nullopt;
    const std::int64_t now = WallClock::unixSeconds();
    UDData& record = data();
    record.lastOffLineTime = now;
    // Leaving now means a day difference of 0 within the same year, which is how a save clears the
    // flag.
    setLastOffLineTime(DateTime::local(now));
    // A start time already set is kept until the income is collected. With a start of 1000, a save
    // at 1600 leaves 1000; once receiveOffLine_ is set, the same save moves it to 1600.
    if (record.offlineRevenueStartTime <= 0 || receiveOffLine_) record.offlineRevenueStartTime = now;
    return DataStorageHelper::EncryptionData(SecretKey(), record);
}

std::string UserData::toJson() const {
    return StoredJson::toJson(data());
}

void UserData::setLastOffLineTime(DateTime leaveTime) {
    const DateTime now = WallClock::now();
    Log::info("离开时间:{0},现在:{1},保存:{2}", now.dayOfYear() - leaveTime.dayOfYear(), now.dayOfYear(),
              leaveTime.dayOfYear());
    // The year is compared as well because the day count starts over: from day 364 to day 1 of the
    // next year the difference is -363. An earlier day of the same year does not count as a new
    // day.
    isLeaveOneDay_ = now.year() != leaveTime.year() || now.dayOfYear() - leaveTime.dayOfYear() > 0;
}

void UserData::ResetLastOffLineTime() {
    data().lastOffLineTime = 0;
    setLastOffLineTime(DateTime());
}

void UserData::setReceiveOffLine(bool value) {
    receiveOffLine_ = value;
    OnReceiveOffLine.raise(value);
}

void UserData::noteDailyReset() {
    Settings::setString(LastDailyResetKey, WallClock::now().date().text().substr(0, 10));
}

bool UserData::missedDailyReset() const {
    const std::optional<DateTime> noted = DateTime::parse(Settings::getString(LastDailyResetKey));
    // False when no date was noted or the text does not parse, so a first run has missed nothing.
    // A date noted on the 3rd gives true on the 4th.
    return noted && noted->date() < WallClock::now().date();
}
