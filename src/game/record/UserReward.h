#pragma once

#include <string>
#include <vector>

#include "game/record/StoredFields.h"

struct UdPropReward {
    std::string propName;
    int propId = 0;
    std::string propContent;

    STORED_FIELDS(propName, propId, propContent)
};

/// A queue of rewards in a record of its own, stored at every change.
class UserReward {
public:
    struct UdReward {
        std::vector<UdPropReward> UdPropRewards;

        STORED_FIELDS(UdPropRewards)
    };

    static constexpr const char* PlayerPrefKey = "UserReward";
    static std::string SecretKey();
    static UserReward& Manage();

    /// Starts empty when nothing readable is stored.
    void Init();
    void Save();
    std::string GetSaveGameData() const;

    void AddUserReward(const std::string& name, int propId, const std::string& content);
    void RemoveUserFirstReward();
    /// The oldest, or null; valid until the next change.
    const UdPropReward* GetUdPropReward() const;

private:
    UdReward udReward_;
};
