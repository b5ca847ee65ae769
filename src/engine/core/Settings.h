#pragma once

#include <filesystem>
#include <string>

/// Stored settings: integers and texts by key, kept in the profile's settings.db. Changes stay in memory until a
/// flush, which is one durable transaction. Before a profile is opened they live in memory only.
class Settings {
public:
    /// Makes the folder if need be and locks it. A damaged file is set aside under another name. Throws a Fault that
    /// a player can read when the folder is unwritable or another copy of the game has it.
    static void open(const std::filesystem::path& profile);
    /// Flushes, unlocks and forgets everything.
    static void close();
    /// Empty while none is open.
    static const std::filesystem::path& profile();

    static bool has(const std::string& key);
    static int getInt(const std::string& key, int fallback = 0);
    static std::string getString(const std::string& key, const std::string& fallback = {});
    static void setInt(const std::string& key, int value);
    static void setString(const std::string& key, std::string value);
    static void remove(const std::string& key);
    static void removeAll();

    /// On failure it says so on standard error, leaves the file as it was and keeps the changes for the next flush.
    static bool flush();
};
