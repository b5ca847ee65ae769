#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/Routine.h"

/// Reads the latest release's version from the game's public store page. Compare it with `AppInfo::version()`.
class AppStoreVersion {
public:
    /// Where the store's markup has the version.
    static constexpr const char* Path =
        "/html[1]/body[1]/div[1]/div[4]/c-wiz[1]/div[1]/div[2]/div[1]/div[1]/main[1]/c-wiz[4]/div[1]/div[2]/div[1]/"
        "div[4]/span[1]";

    /// Start it with `Component::run`. The callback gets nothing on any failure, or with no "store.host" configured.
    static Routine GetVersion(std::string storeAppId, std::function<void(const std::optional<std::string>&)> callback);

    /// The game's page in the store; empty when there is no store.
    static std::string pageAddress();
};
