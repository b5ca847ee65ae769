#pragma once

#include <string>

#include "services/analytics/AnalyticsProperties.h"

/// Where analytics events end up: the product analytics, the game analytics, the hosted analytics and the
/// attribution service each hand theirs over here. Until one is installed events are dropped. Any thread.
class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;

    static AnalyticsSink& current();
    /// Not owned. Null drops events again.
    static void install(AnalyticsSink* sink);

    /// `service` names the receiver: "product", "game", "hosted" or "attribution".
    virtual void send(const std::string& service, const std::string& eventName,
                      const AnalyticsProperties& properties) = 0;
};
