/*
 * Keeps the installed sink in an atomic pointer and falls back to one that discards events, so
 * current() yields a usable reference before install() and after install(nullptr).
 */
#include "services/analytics/AnalyticsSink.h"

#include <atomic>

namespace {

class Dropping : public AnalyticsSink {
public:
    void send(const std::string&, const std::string&, const AnalyticsProperties&) override {}
};

std::atomic<AnalyticsSink*> installedSink{nullptr};

}  // namespace

AnalyticsSink& AnalyticsSink::current() {
    static Dropping dropping;
    AnalyticsSink* sink = installedSink.load();
    return sink ? *sink : dropping;
}

void AnalyticsSink::install(AnalyticsSink* sink) {
    installedSink.store(sink);
}
