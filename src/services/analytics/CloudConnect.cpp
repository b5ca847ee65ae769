/*
 * Sends events to the sink under the service name "hosted" once the start check has let setUp run.
 * Init hands setUp to CloudInitHelper, and setUp sets the flag that ready() tests. Each LogEvent
 * overload asks ready() first, so an event logged too early is lost, not queued.
 */
#include "services/analytics/CloudConnect.h"

#include <cctype>

#include "engine/core/Log.h"
#include "services/AppInfo.h"
#include "services/analytics/AnalyticsSink.h"
#include "services/cloud/CloudInitHelper.h"

namespace {

constexpr int visitTimeoutMinutes = 60;

void send(const std::string& event, const AnalyticsProperties& properties) {
    AnalyticsSink::current().send("hosted", event, properties);
}

}  // namespace

void CloudConnect::Init() {
    CloudInitHelper::Init(&CloudConnect::setUp);
}

void CloudConnect::setUp() {
    // Collection on, signed up by "Account", a visit ending after an hour idle, and the device as the user.
    send("set_user", {{"sign_up_method", std::string("Account")},
                      {"session_timeout_minutes", visitTimeoutMinutes},
                      {"user_id", AppInfo::deviceName() + "_" + AppInfo::deviceId()}});
    send("login", {});
    // Set last: the two events above go straight through send(), because LogEvent would still drop
    // them at this point.
    _isInitialized = true;
}

bool CloudConnect::ready(const std::string& event) {
    if (!_isInitialized) Log::error("统计服务还没有初始化, 丢弃事件 {}", event);
    return _isInitialized;
}

void CloudConnect::LogEvent(const std::string& event) {
    if (ready(event)) send(event, {});
}

void CloudConnect::LogEvent(const std::string& event, const std::string& parameterName,
                            const std::string& parameterValue) {
    if (ready(event)) send(event, {{parameterName, parameterValue}});
}

void CloudConnect::LogEvent(const std::string& event, const std::map<std::string, std::string>& parameterDic) {
    if (!ready(event)) return;
    AnalyticsProperties properties;
    for (const auto& [name, value] : parameterDic) {
        // Checked before std::stod, which throws on text without a number and accepts a numeric
        // prefix: "12abc" would turn into 12, but here it stays text. "-3.5" goes out as the
        // number -3.5, while "1e5" stays text.
        if (isPlainNumber(value)) {
            properties[name] = std::stod(value);
        } else {
            properties[name] = value;
        }
    }
    send(event, properties);
}

bool CloudConnect::isPlainNumber(const std::string& text) {
    std::size_t at = 0;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    int digits = 0;
    int points = 0;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (std::isdigit(static_cast<unsigned char>(c))) {
            ++digits;
        } else if (c == '.' && points == 0) {
            ++points;
        } else {
            return false;
        }
    }
    // Turns away "", "+" and ".", which get through the loop without a digit; "5." and ".5" are
    // accepted.
    return digits > 0;
}
