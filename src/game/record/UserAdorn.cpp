/*
 * Keeps the adornment record in memory and writes it out whole after a change. Init has to run
 * first, because the getters and setters reach the record through data(), which fails while
 * udAdorn_ is null; Save and GetSaveGameData quietly do nothing then. Setters change the record in
 * place and call Save, which encodes it through GetSaveGameData. Changes to the coins or to an
 * entry's flags also raise a game event.
 */
#include "game/record/UserAdorn.h"

#include "engine/core/Fault.h"
#include "engine/core/Log.h"
#include "framework/data/DataManage.h"
#include "framework/data/rows/DAdorn.h"
#include "framework/events/GameEvents.h"
#include "game/record/DataStorageHelper.h"
#include "game/record/SaveKeys.h"

namespace {

// An id without a DAdorn row gives slot 0, and an entry made from it is stored with that
// adornType.
int slotOf(int adornId) {
    const DAdorn* row = DataManage::Instance().getData<DAdorn>(adornId);
    return row ? row->type : 0;
}

}  // namespace

std::string UserAdorn::SecretKey() {
    return SaveKeys::of(PlayerPrefKey);
}

UserAdorn& UserAdorn::Manage() {
    static UserAdorn* const instance = new UserAdorn;
    return *instance;
}

UserAdorn::UdAdorn& UserAdorn::data() const {
    if (!udAdorn_) fail("the adornments were used before they were loaded");
    return *udAdorn_;
}

void UserAdorn::Init() {
    std::unique_ptr<UdAdorn> record = DataStorageHelper::ReadData<UdAdorn>(PlayerPrefKey, SecretKey());
    if (!record) {
        // Nothing is stored now: the record is written at its first change, and an unreadable one is kept aside.
        DataStorageHelper::keepUnreadable(PlayerPrefKey);
        record = std::make_unique<UdAdorn>();
    }
    // A change made through an entry of a replaced record is no longer stored, since Save encodes
    // udAdorn_ alone.
    if (udAdorn_) replaced_.push_back(std::move(udAdorn_));
    udAdorn_ = std::move(record);
    for (const UdAdornInfo& info : udAdorn_->udAdornInfos) {
        Log::info("Id:{0},{1},{2}", info.dataId, info.isUnlock, info.isEquip);
    }
}

void UserAdorn::Save() {
    if (!udAdorn_) return;
    Log::info("装饰长度:{0}", udAdorn_->udAdornInfos.size());
    // The dereference relies on the check above: GetSaveGameData is empty only while udAdorn_ is
    // null.
    if (!DataStorageHelper::SaveData(PlayerPrefKey, *GetSaveGameData())) {
        Log::report("the adornments could not be saved; the last save is kept, and the next change tries again");
    }
}

std::optional<std::string> UserAdorn::GetSaveGameData() const {
    if (!udAdorn_) return std::nullopt;
    return DataStorageHelper::EncryptionData(SecretKey(), *udAdorn_);
}

void UserAdorn::setHaveAdornMoney(int coins) {
    data().HaveAdornMoney = coins;
    Save();
    // Raised after the change, so listeners that read HaveAdornMoney get the new amount.
    GameEvents::OnAdornMoneyChange.raise();
}

void UserAdorn::setAndSave(int& field, int value) {
    field = value;
    Save();
}

UdAdornInfo& UserAdorn::getUdAdornInfo(int adornId) {
    if (UdAdornInfo* info = data().udAdornInfos.find(adornId)) return *info;
    Log::info("重置了某个装饰");
    // Nothing is saved here, so the new entry is stored with the next Save. Even a question such
    // as GetCurAdornNeverEquip can therefore add to the list.
    return data().udAdornInfos.findOrAdd(UdAdornInfo{adornId, slotOf(adornId), false, false});
}

void UserAdorn::setUdAdornInfo(int adornId, bool isUnlock, bool isEquip) {
    UdAdornInfo* info = data().udAdornInfos.touch(adornId);
    if (!info) info = &data().udAdornInfos.findOrAdd(UdAdornInfo{adornId, slotOf(adornId), false, false});
    info->isUnlock = isUnlock;
    info->isEquip = isEquip;
    Save();
    GameEvents::OnChangeAdornUse.raise(info->adornType);
}

void UserAdorn::SetAdornUse(int adornId) {
    UdAdornInfo* info = data().udAdornInfos.touch(adornId);
    if (!info) {
        // An adornment without an entry is taken as owned: it is added unlocked and worn, and that
        // call saves and raises the event. An entry that exists keeps its isUnlock.
        setUdAdornInfo(adornId, true, true);
        return;
    }
    info->isEquip = true;
    GameEvents::OnChangeAdornUse.raise(info->adornType);
    Save();
}

bool UserAdorn::IsHaveAdornNeverEquip() const {
    for (const UdAdornInfo& info : data().udAdornInfos) {
        // A locked entry does not count, so the answer is true only for isUnlock set with isEquip
        // clear.
        if (info.isUnlock && !info.isEquip) {
            Log::info("查看是否有装饰已解锁但未装备过: {0}", info.dataId);
            return true;
        }
    }
    return false;
}

bool UserAdorn::SomeAdornNeverEquip(int type) const {
    for (const UdAdornInfo& info : data().udAdornInfos) {
        if (info.adornType == type && info.isUnlock && !info.isEquip) {
            Log::info("某个类型的装饰是否解锁但没装备过: {0}", info.dataId);
            return true;
        }
    }
    return false;
}
