#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/record/EntryList.h"
#include "game/record/StoredFields.h"

/// The state of one adornment.
struct UdAdornInfo {
    /// Its row of DAdorn, and that row's slot.
    int dataId = 0;
    int adornType = 0;
    bool isUnlock = false;
    /// It has been worn at least once.
    bool isEquip = false;

    int lookupKey() const { return dataId; }
    STORED_FIELDS(dataId, adornType, isUnlock, isEquip)
};

/// The player's adornments and their coins: a record of its own, stored at every change, with no backup and no cloud
/// copy. Using it before `Init` is a Fault.
class UserAdorn {
public:
    struct UdAdorn {
        int HaveAdornMoney = 0;
        /// What each slot wears, as a `DAdorn::toDataId`; 0 for nothing.
        int curUseHeaddressAdornId = 0;
        int curUsePendantAdornId = 0;
        int curUseTrailingAdornId = 0;
        int curUseNestAdornId = 0;
        int curUseBgAdornId = 0;
        EntryList<UdAdornInfo> udAdornInfos;

        STORED_FIELDS(HaveAdornMoney, curUseHeaddressAdornId, curUsePendantAdornId, curUseTrailingAdornId,
                      curUseNestAdornId, curUseBgAdornId, udAdornInfos)
    };

    static constexpr const char* PlayerPrefKey = "UserAdorn";
    static std::string SecretKey();
    static UserAdorn& Manage();

    /// Starts empty when nothing readable is stored.
    void Init();
    void Save();
    /// Nothing before the load.
    std::optional<std::string> GetSaveGameData() const;

    int HaveAdornMoney() const { return data().HaveAdornMoney; }
    void setHaveAdornMoney(int coins);
    int curUseHeaddressAdornId() const { return data().curUseHeaddressAdornId; }
    void setCurUseHeaddressAdornId(int id) { setAndSave(data().curUseHeaddressAdornId, id); }
    int curUsePendantAdornId() const { return data().curUsePendantAdornId; }
    void setCurUsePendantAdornId(int id) { setAndSave(data().curUsePendantAdornId, id); }
    int curUseTrailingAdornId() const { return data().curUseTrailingAdornId; }
    void setCurUseTrailingAdornId(int id) { setAndSave(data().curUseTrailingAdornId, id); }
    int curUseNestAdornId() const { return data().curUseNestAdornId; }
    void setCurUseNestAdornId(int id) { setAndSave(data().curUseNestAdornId, id); }
    int curUseBgAdornId() const { return data().curUseBgAdornId; }
    void setCurUseBgAdornId(int id) { setAndSave(data().curUseBgAdornId, id); }

    /// Makes a locked entry when there is none. Entries stay valid for the whole run.
    UdAdornInfo& getUdAdornInfo(int adornId);
    void setUdAdornInfo(int adornId, bool isUnlock, bool isEquip);
    /// Notes that it has been worn.
    void SetAdornUse(int adornId);
    /// Whether something owned has never been worn: at all, or in one slot.
    bool IsHaveAdornNeverEquip() const;
    bool SomeAdornNeverEquip(int type) const;
    bool GetCurAdornNeverEquip(int adornId) { return !getUdAdornInfo(adornId).isEquip; }

private:
    UdAdorn& data() const;
    void setAndSave(int& field, int value);

    std::unique_ptr<UdAdorn> udAdorn_;
    /// Records replaced by a later load, kept because windows may still hold their entries.
    std::list<std::unique_ptr<UdAdorn>> replaced_;
};
