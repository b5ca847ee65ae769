/*
 * Answers the phone's utility calls by method name, turning each into a call on `Device` or a
 * fixed reply; a name that matches no branch ends in a Fault.
 */
#include "services/standins/DeviceUtilsStandIn.h"

#include <algorithm>
#include <limits>

#include "engine/core/Device.h"

namespace {

// The hardware address is nobody's business: this one belongs to no card.
constexpr const char* noAddress = "02:00:00:00:00:00";

}  // namespace

std::shared_ptr<void> DeviceUtilsStandIn::construct(const NativeArgs& args) {
    // Fetched only for its check. The state is a placeholder, since `call` ignores it.
    arg<NativeRef>(args, 0, "VeyUtils");
    return std::make_shared<int>(0);
}

NativeValue DeviceUtilsStandIn::call(void* /*state*/, const std::string& method, const NativeArgs& args) {
    if (method == "VibrateStart") {
        const std::int64_t milliseconds = arg<std::int64_t>(args, 0, method);
        // Clamped before the narrowing cast: 3000000000 becomes 2147483647, and -5 becomes 0, the
        // value `VibrateCancel` passes.
        const auto clamped = std::clamp<std::int64_t>(milliseconds, 0, std::numeric_limits<int>::max());
        Device::current().vibrate(static_cast<int>(clamped));
        return {};
    }
    if (method == "VibrateCancel") {
        Device::current().vibrate(0);
        return {};
    }
    if (method == "SystemShare") {
        const std::string title = arg<std::string>(args, 0, method);
        const std::string message = arg<std::string>(args, 1, method);
        Device::current().share(title.empty() ? message : title + "\n" + message);
        return {};
    }
    if (method == "GetMac") return std::string(noAddress);
    unknown("method " + method);
}
