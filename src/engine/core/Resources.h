#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"

/// The baked files, by their path below the resource folder ("Data/DFish.json").
class Resources {
public:
    /// Beside the executable, or where an installation puts it.
    static const std::filesystem::path& root();
    static void setRoot(std::filesystem::path folder);

    static std::filesystem::path file(std::string_view path) { return root() / path; }
    static bool exists(std::string_view path);
    /// Nothing when there is no such file.
    static std::optional<std::string> read(std::string_view path);
    /// The files directly in a folder that end in `extension`, as sorted paths without it.
    static std::vector<std::string> list(std::string_view folder, std::string_view extension);

    /// Loaders answer a missing picture, template, sound or text with nothing, and say so here ("picture Item/99")
    /// for the tools that want to be strict about it.
    static inline Event<const std::string&> onMissing;
};

/// Nothing when the file cannot be read.
std::optional<std::string> readWholeFile(const std::filesystem::path& file);
