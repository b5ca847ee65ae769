#pragma once

#include <filesystem>
#include <string>
#include <vector>

/// The ids, addresses and keys of the build: config/gulpmaw.json with the player's own file laid over it.
/// Settings are named by dotted paths such as "saveKeys.UserData"; one of the wrong type throws a Fault.
class Config {
public:
    /// Throws a Fault naming the file when it is unreadable or not a JSON object.
    static void overlayFile(const std::filesystem::path& file);
    static void overlayText(const std::string& json);

    /// Empty when absent.
    static std::string text(const std::string& path);
    static std::vector<std::string> texts(const std::string& path);
    static double number(const std::string& path, double fallback = 0);
};
