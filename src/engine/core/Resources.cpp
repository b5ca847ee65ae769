/*
 * Finds the resource folder and reads files below it. The root is worked out on first use and kept
 * until setRoot replaces it; file system errors come back as false, nothing or an empty list.
 */
#include "engine/core/Resources.h"

#include <algorithm>
#include <fstream>

namespace fs = std::filesystem;

namespace {

fs::path findRoot() {
    std::error_code ignored;
    const fs::path folder = fs::read_symlink("/proc/self/exe", ignored).parent_path();
    const fs::path installed = folder.parent_path() / "share/gulpmaw";
    // The folder beside the executable wins. Only without it is the installed one tried: for a
    // program in /usr/bin, that is /usr/share/gulpmaw.
    return !fs::exists(folder / "resources", ignored) && fs::exists(installed, ignored) ? installed
                                                                                        : folder / "resources";
}

fs::path& rootFolder() {
    static fs::path folder = findRoot();
    return folder;
}

}  // namespace

const fs::path& Resources::root() {
    return rootFolder();
}

void Resources::setRoot(fs::path folder) {
    rootFolder() = std::move(folder);
}

bool Resources::exists(std::string_view path) {
    std::error_code ignored;
    return fs::is_regular_file(file(path), ignored);
}

std::optional<std::string> Resources::read(std::string_view path) {
    return readWholeFile(file(path));
}

std::vector<std::string> Resources::list(std::string_view folder, std::string_view extension) {
    std::vector<std::string> paths;
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(file(folder), ignored)) {
        // The extension includes its dot: with ".json", Data/DFish.json is listed as Data/DFish.
        if (entry.path().extension() == extension) paths.push_back(fs::path(folder) / entry.path().stem());
    }
    // Directory order is unspecified, so sorting makes the result repeatable.
    std::ranges::sort(paths);
    return paths;
}

std::optional<std::string> readWholeFile(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream in(file, std::ios::binary);
    // A file that gives fewer bytes than its size counts as unreadable; an empty one yields an
    // empty string, not nothing.
    if (!in.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}
