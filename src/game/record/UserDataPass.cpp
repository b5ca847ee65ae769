// The battle pass of UserData: seasons, the three passes and their rewards.

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "framework/data/DataManage.h"
#include "framework/data/rows/DPassCheck.h"
#include "framework/events/GameEvents.h"
#include "game/GameConfig.h"
#include "game/record/UserData.h"

namespace {

constexpr int seasonDays = 30;
constexpr int firstPass = 1;
constexpr int lastPass = 3;

// "0" in the two note lists means that no reward waits at that level; RefreshPassCheck skips such
// entries.
UDPassCheck freshPass(int index) {
    UDPassCheck pass;
    pass.passCheckIndex = index;
    pass.freeReceivePassCheck.assign(UDPassCheck::levels, false);
    pass.payReceivePassCheck.assign(UDPassCheck::levels, false);
    pass.freeNotReceiveds.assign(UDPassCheck::levels, "0");
    pass.payNotReceiveds.assign(UDPassCheck::levels, "0");
    return pass;
}

/// Every list of a pass has an entry for each of its levels once it is loaded or made.
bool isLevelIndex(int index) {
    return index >= 0 && index < UDPassCheck::levels;
}

/// A damaged save may hold shorter lists: they gain unclaimed levels with nothing noted, and keep what they hold.
template <class T>
void padToLevels(std::vector<T>& list, const T& none) {
    if (std::ssize(list) < UDPassCheck::levels) list.resize(UDPassCheck::levels, none);
}

void makeWhole(UDPassCheck& pass) {
    padToLevels(pass.freeReceivePassCheck, false);
    padToLevels(pass.payReceivePassCheck, false);
    padToLevels(pass.freeNotReceiveds, std::string("0"));
    padToLevels(pass.payNotReceiveds, std::string("0"));
}

void raiseLevelChange() {
    if (!GameEvents::OnPassCheckLevelChange.empty()) GameEvents::OnPassCheckLevelChange.raise();
}

}  // namespace

// The steps depend on their order: lists are padded before they are indexed by level, a missing
// end time is set before the expiry test, and the season number is settled before the passes are
// renewed.
void UserData::InitPassCheck() {
    UDData& record = data();
    for (const UDPassCheck& stored : record.uDPassChecks) makeWhole(*record.uDPassChecks.find(stored.passCheckIndex));
    // Without this, a record with no end time yet would count as expired and move on a season at
    // once.
    if (record.passCheckOverTime <= 0) RefreshPassCheckOverTime();
    // Done once per record, since the flag is set whether or not the id is taken over. The forced
    // season waits in forceRefreshPassCheckId until the running one expires.
    if (!record.forcePassCheckToFour) {
        record.forcePassCheckToFour = true;
        if (curremtMaxRoleId() >= GameConfig::passCheckUnlockLevel &&
            record.forceRefreshPassCheckId != GameConfig::CurForcePassCheckId) {
            record.forceRefreshPassCheckId = GameConfig::CurForcePassCheckId;
        }
    }
    // Each round moves the end by 30 days. At 65 days after the old end it takes three rounds, and
    // the season number still goes up by 1.
    if (IsPassCheckExpire()) {
        // After a long absence the season that follows may be over too: it still changes only once.
        while (IsPassCheckExpire()) RefreshPassCheckOverTime();
        int season = record.curPassCheckSeason + 1;
        // A waiting forced season replaces the next number and is cleared, so that it acts once.
        if (record.forceRefreshPassCheckId > 0) {
            season = record.forceRefreshPassCheckId;
            record.forceRefreshPassCheckId = 0;
        }
        record.curPassCheckSeason = season > DPassCheck::Seasons ? 1 : season;
        RefreshPassCheck();
    } else if (std::ranges::none_of(std::vector{1, 2, 3}, [&](int id) { return record.uDPassChecks.find(id); })) {
        RefreshPassCheck();
    }
}

// A first end counts from today, a later one from the old end, so seasons follow each other
// without a gap. date() drops the time of day: from 5 March 14:00 the end is 4 April 00:00.
void UserData::RefreshPassCheckOverTime() {
    UDData& record = data();
    // Local dates both ways, so that a season ends at the player's own midnight wherever the player is.
    const DateTime from = record.passCheckOverTime > 0 ? DateTime::local(record.passCheckOverTime) : WallClock::now();
    record.passCheckOverTime = from.date().plusDays(seasonDays).unixFromLocal();
}

bool UserData::IsPassCheckExpire() const {
    return WallClock::unixSeconds() >= data().passCheckOverTime;
}

bool UserData::getIsShowPassCheck() const {
    return WallClock::unixSeconds() <= data().passCheckOverTime;
}

int UserData::getPassCheckSurplusTime() const {
    return secondsUntil(data().passCheckOverTime);
}

void UserData::RefreshPassCheck() {
    UDData& record = data();
    record.currentUsePassCheckId = firstPass;
    // Appended, so that what an earlier season left and is not handed out yet stays.
    if (!record.passCheckReissue) record.passCheckReissue.emplace();
    std::vector<std::string>& reissue = *record.passCheckReissue;
    for (int id = firstPass; id <= lastPass; ++id) {
        const UDPassCheck* pass = record.uDPassChecks.find(id);
        if (!pass) continue;
        for (const auto* notes : {&pass->freeNotReceiveds, &pass->payNotReceiveds}) {
            for (const std::string& reward : *notes) {
                if (reward != "0") reissue.push_back(reward);
            }
        }
    }
    // Only now may the old passes go: the loop above has copied their waiting rewards, and fresh
    // passes take their place, notes included.
    ResetPassCheck();
    if (record.isOpenPassCheckGuide) record.pushPassCheckSwitch = false;
}

void UserData::ResetPassCheck() {
    for (int id = firstPass; id <= lastPass; ++id) SetNewPassCheck(id);
}

void UserData::SetNewPassCheck(int index) {
    data().uDPassChecks.put(freshPass(index));
}

// An id below 1 stands for the pass in use, which is why several calls here give 0.
int UserData::passId(int id) const {
    return id < 1 ? data().currentUsePassCheckId : id;
}

// A missing pass is made on the spot so that the returned reference has something to refer to; the
// getters that use it can therefore change the record.
UDPassCheck& UserData::passToRead(int id) {
    const int index = passId(id);
    if (UDPassCheck* pass = data().uDPassChecks.find(index)) return *pass;
    SetNewPassCheck(index);
    return *data().uDPassChecks.find(index);
}

UDPassCheck* UserData::passToChange(int id) {
    const int index = passId(id);
    if (UDPassCheck* pass = data().uDPassChecks.touch(index)) return pass;
    // A missing pass is made, but a write does not go to a pass that was not there.
    SetNewPassCheck(index);
    return nullptr;
}

int UserData::getLevelForPasscheck(int id) {
    return passToRead(id).passCheckLevel;
}

void UserData::setLevelToPasscheck(int lvl) {
    if (UDPassCheck* pass = passToChange(0)) {
        pass->passCheckLevel = lvl;
        const std::string table = DPassCheck::tableOf(data().curPassCheckSeason, pass->passCheckIndex);
        // Up to and including the new level, so that its own rewards wait for the season's end too.
        const int reached = std::min(lvl, UDPassCheck::levels);
        // Lists count from 0 and table rows from 1, so level 4 fills entries 0 to 3 from rows 1 to
        // 4. The walk starts at the first level each time, so pay rewards of levels reached before
        // the pay side was opened are noted at the next call.
        for (int i = 0; i < reached; ++i) {
            const DPassCheck& row = DataManage::row<DPassCheck>(table, i + 1);
            // Claimed levels are skipped, or their reward would be noted again and handed out a
            // second time after the season.
            if (!pass->freeReceivePassCheck[i]) pass->freeNotReceiveds[i] = row.freeReward;
            if (pass->isUnlcokPayContent && !pass->payReceivePassCheck[i]) pass->payNotReceiveds[i] = row.PayReward;
        }
    }
    raiseLevelChange();
}

int UserData::getExpForPasscheck() {
    return passToRead(0).passCheckExperience;
}

void UserData::setExpToPasscheck(int exp) {
    if (UDPassCheck* pass = passToChange(0)) pass->passCheckExperience = exp;
    raiseLevelChange();
}

void UserData::setIsUnlcokPayContent(bool isUnlock, int id) {
    if (UDPassCheck* pass = passToChange(id)) pass->isUnlcokPayContent = isUnlock;
}

void UserData::setIsPayOneKey(bool isUnlock, int id) {
    if (UDPassCheck* pass = passToChange(id)) pass->isPayOneKey = isUnlock;
}

bool UserData::getIsUnlcokPayContent(int /*id*/) const {
    const UDPassCheck* pass = data().uDPassChecks.find(data().currentUsePassCheckId);
    return pass && pass->isUnlcokPayContent;
}

bool UserData::getIsPayOneKey(int /*id*/) const {
    const UDPassCheck* pass = data().uDPassChecks.find(data().currentUsePassCheckId);
    return pass && pass->isPayOneKey;
}

bool UserData::getIsOverForPasscheck(int index, bool isFree, int pcId) const {
    const UDPassCheck* pass = data().uDPassChecks.find(passId(pcId));
    if (!pass) return false;
    const std::vector<bool>& claimed = isFree ? pass->freeReceivePassCheck : pass->payReceivePassCheck;
    return isLevelIndex(index) && index < std::ssize(claimed) && claimed[index];
}

// A claim sets the flag and clears the note together. The flag keeps setLevelToPasscheck from
// noting the reward again, and the cleared note keeps RefreshPassCheck from adding it to the
// reissue list.
void UserData::setIsOverToPasscheck(int index, bool isFree, int pcId) {
    UDPassCheck* pass = data().uDPassChecks.find(passId(pcId));
    if (!pass || !isLevelIndex(index)) return;
    pass = data().uDPassChecks.touch(passId(pcId));
    Log::info("通行证领取:{}", pass->passCheckIndex);
    (isFree ? pass->freeReceivePassCheck : pass->payReceivePassCheck)[index] = true;
    (isFree ? pass->freeNotReceiveds : pass->payNotReceiveds)[index] = "0";
}

// With isAll the key is not used, and only the free rewards of the three passes count. Otherwise
// one pass is checked on both sides, and key is taken as it is, so 0 does not stand for the pass
// in use.
bool UserData::isHavePassCheck(int key, bool isAll) const {
    const auto unclaimed = [](const UDPassCheck& pass, const std::vector<bool>& claimed) {
        // Only reached levels count: level 3 looks at entries 0 to 2. A level beyond the list
        // stops at its end.
        const int reached = std::min<int>(pass.passCheckLevel, std::ssize(claimed));
        for (int i = 0; i < reached; ++i) {
            if (!claimed[i]) return true;
        }
        return false;
    };
    if (isAll) {
        for (int id = firstPass; id <= lastPass; ++id) {
            const UDPassCheck* pass = data().uDPassChecks.find(id);
            if (pass && unclaimed(*pass, pass->freeReceivePassCheck)) return true;
        }
        return false;
    }
    const UDPassCheck* pass = data().uDPassChecks.find(key);
    return pass && (unclaimed(*pass, pass->freeReceivePassCheck) || unclaimed(*pass, pass->payReceivePassCheck));
}

// Gives the passes whose pay side is still locked, in rising order; a pass missing from the record
// is left out.
std::vector<int> UserData::getSurplusPassCheck() const {
    std::vector<int> ids;
    for (int id = firstPass; id <= lastPass; ++id) {
        const UDPassCheck* pass = data().uDPassChecks.find(id);
        if (pass && !pass->isUnlcokPayContent) ids.push_back(id);
    }
    return ids;
}

bool UserData::isHavePaaCheckUnlock() const {
    for (int id = firstPass; id <= lastPass; ++id) {
        const UDPassCheck* pass = data().uDPassChecks.find(id);
        if (pass && pass->isUnlcokPayContent) return true;
    }
    return false;
}
