#include "engine/platform/StartFiles.h"

#include <array>

#include "engine/core/Fault.h"
#include "engine/core/Resources.h"
#include "engine/text/Fonts.h"

namespace {

constexpr std::array<std::string_view, 7> engineFiles{
    "gulpmaw.json",       "Fonts/Quicksand-Bold.ttf", "Fonts/NotoSansCJK-Bold.ttc",
    "Pictures/index.tsv", "Shaders/sprite.glsl",      "Shaders/model.glsl",
    "Data.bytes",
};
/// The design tables are many and each is opened by whoever needs it; an empty folder is what a failed copy leaves.
constexpr std::string_view tablesFolder = "Data";

[[noreturn]] void missing(std::string_view path) {
    fail("the game's resources are incomplete: {} is missing", Resources::file(path).string());
}

}  // namespace

void StartFiles::require(std::initializer_list<std::string_view> extra) {
    for (const std::string_view path : engineFiles) {
        if (!Resources::exists(path)) missing(path);
    }
    if (Resources::list(tablesFolder, ".json").empty()) missing(tablesFolder);
    for (const std::string_view path : extra) {
        if (!Resources::exists(path)) missing(path);
    }
    Fonts::primary();
    Fonts::fallback();
}
