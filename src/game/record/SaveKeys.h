#pragma once

#include <string>
#include <string_view>

/// The keys that the stored records are encrypted with: build settings under "saveKeys" in the configuration, one for
/// each stored setting ("UserData", "BackupsData", "UserAdorn", "UserReward"). They never change between versions, or
/// every save already made becomes unreadable.
class SaveKeys {
public:
    static constexpr int keyBytes = 32;
    static constexpr std::string_view storedNames[] = {"UserData", "BackupsData", "UserAdorn", "UserReward"};

    /// The key of one stored setting. A missing key, or one that is not 32 bytes, is a Fault with a message for
    /// whoever set up the build: taking it for "no save" would start the player over.
    static std::string of(std::string_view storedName);
    /// Checks all four, so that the start stops before anything is read.
    static void checkAll();
};
