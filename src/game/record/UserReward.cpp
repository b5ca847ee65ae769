/*
 * Keeps a first-in, first-out list of rewards in memory and writes the whole list to storage after
 * each addition or removal. Init has to run before the list is used, as it replaces whatever is in
 * memory with the stored one. A reward is served by looking at the front entry and then removing
 * it.
 */
#include "game/record/UserReward.h"

#include "engine/core/Log.h"
#include "game/record/DataStorageHelper.h"
#include "game/record/SaveKeys.h"

std::string UserReward::SecretKey() {
    return SaveKeys::of(PlayerPrefKey);
}

UserReward& UserReward::Manage() {
    // Never deleted, so the list stays usable while other static objects are torn down at exit.
    static UserReward* const instance = new UserReward;
    return *instance;
}

void UserReward::Init() {
    std::unique_ptr<UdReward> record = DataStorageHelper::ReadData<UdReward>(PlayerPrefKey, SecretKey());
    // This comes before the empty list takes over, because the next Save writes under the same
    // key.
    if (!record) DataStorageHelper::keepUnreadable(PlayerPrefKey);
    udReward_ = record ? std::move(*record) : UdReward();
}

void UserReward::Save() {
    if (!DataStorageHelper::SaveData(PlayerPrefKey, GetSaveGameData())) {
        Log::report("the reward list could not be saved; the next change tries again");
    }
}

std::string UserReward::GetSaveGameData() const {
    return DataStorageHelper::EncryptionData(SecretKey(), udReward_);
}

void UserReward::AddUserReward(const std::string& name, int propId, const std::string& content) {
    Log::info("奖励名称:{0},道具Id:{1},奖励内容:{2}", name, propId, content);
    udReward_.UdPropRewards.push_back(UdPropReward{name, propId, content});
    Save();
}

void UserReward::RemoveUserFirstReward() {
    if (udReward_.UdPropRewards.empty()) return;
    udReward_.UdPropRewards.erase(udReward_.UdPropRewards.begin());
    Save();
}

const UdPropReward* UserReward::GetUdPropReward() const {
    return udReward_.UdPropRewards.empty() ? nullptr : &udReward_.UdPropRewards.front();
}
