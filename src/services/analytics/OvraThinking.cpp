#include "services/analytics/OvraThinking.h"

#include "engine/core/Config.h"
#include "services/AppInfo.h"
#include "services/analytics/AnalyticsSink.h"

REGISTER_COMPONENT(OvraThinking);

namespace {

constexpr float firstBeatSeconds = 30;
constexpr float beatSeconds = 300;
// Install, start, end and crash; not scene loads.
constexpr int automaticEvents = 32 | 1 | 2 | 16;

}  // namespace

OvraThinking* OvraThinking::Instance() {
    static Handle<OvraThinking> instance;
    if (!instance) {
        Node& node = Node::create("OvraThinking");
        node.setPersistent();
        instance = &node.add<OvraThinking>();
    }
    return instance.get();
}

void OvraThinking::Init() {
    // The collector's address and the app id stay with the library; they go into no event.
    AnalyticsSink::current().send(
        "product", "app_start",
        {{"account_id", AppInfo::deviceId()}, {"auto_events", automaticEvents}, {"share_with_attribution", true}});
    every(firstBeatSeconds, beatSeconds, [this] { PutHeart(); });
}

void OvraThinking::Analytic(const std::string& eventName, const AnalyticsProperties& properties) {
    AnalyticsSink::current().send("product", eventName, properties);
}

void OvraThinking::PutHeart() {
    Analytic("current_online", {{"current_online_num", 1}, {"server_id", std::string("android")}});
}
