/*
 * Names the build and the installation: version, package id and device name come from the
 * configuration, the device id from the stored settings.
 */
#include "services/AppInfo.h"

#include <fmt/format.h>

#include <random>

#include "engine/core/Config.h"
#include "engine/core/Settings.h"

namespace {

constexpr const char* deviceIdKey = "DeviceId";
constexpr int deviceIdWords = 4;

std::string configured(const std::string& path, const std::string& fallback) {
    const std::string text = Config::text(path);
    // An empty configured text counts as unset.
    return text.empty() ? fallback : text;
}

}  // namespace

std::string AppInfo::version() {
    return configured("app.version", "1.0.0");
}

std::string AppInfo::packageId() {
    return configured("app.packageId", "com.gulpmaw.game");
}

std::string AppInfo::deviceId() {
    std::string id = Settings::getString(deviceIdKey);
    if (!id.empty()) return id;
    std::random_device entropy;
    // Each word adds eight hex digits, padded with zeros, so four words make 32 characters.
    for (int i = 0; i < deviceIdWords; ++i) id += fmt::format("{:08x}", entropy());
    Settings::setString(deviceIdKey, id);
    return id;
}

std::string AppInfo::deviceName() {
    return configured("app.deviceName", "desktop");
}
