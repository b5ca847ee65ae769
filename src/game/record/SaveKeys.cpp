/*
 * Looks up a stored record's key in the configuration and raises a Fault if it is empty or of the
 * wrong length, so callers only ever receive a full-length key.
 */
#include "game/record/SaveKeys.h"

#include "engine/core/Config.h"
#include "engine/core/Fault.h"

std::string SaveKeys::of(std::string_view storedName) {
    const std::string setting = fmt::format("saveKeys.{}", storedName);
    std::string key = Config::text(setting);
    if (key.empty()) fail("the configuration has no \"{}\"; the game cannot read or write saves without it", setting);
    if (key.size() != keyBytes) {
        fail("the configuration's \"{}\" is {} bytes long, and a save key must be {}", setting, key.size(), keyBytes);
    }
    return key;
}

void SaveKeys::checkAll() {
    // The returned key is dropped; the call is made for its Fault.
    for (std::string_view name : storedNames) of(name);
}
