#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "services/analytics/AnalyticsProperties.h"

/// Product analytics: named events with properties, and a heartbeat. Nothing comes back from an event.
class OvraThinking : public Component {
public:
    /// Made on first use, on a persistent node of its own.
    static OvraThinking* Instance();

    /// Starts the library and the heartbeat. Once per run.
    void Init();
    void Analytic(const std::string& eventName, const AnalyticsProperties& properties);

private:
    void PutHeart();
};
