#pragma once

#include <cstdint>
#include <filesystem>

#include "services/analytics/AnalyticsSink.h"

/// Every analytics service, played by one file: a JSON line an event in "analytics.jsonl" in the profile, written
/// on the stand-ins' thread. When the file would grow past its bound it becomes "analytics.1.jsonl", replacing the
/// older one, so the two together never hold more than twice the bound.
class AnalyticsFile : public AnalyticsSink {
public:
    static constexpr std::uintmax_t defaultBound = 1 << 20;

    AnalyticsFile(std::filesystem::path folder, std::uintmax_t bound) : folder_(std::move(folder)), bound_(bound) {}

    void send(const std::string& service, const std::string& eventName, const AnalyticsProperties& properties) override;

    std::filesystem::path file() const { return folder_ / "analytics.jsonl"; }
    std::filesystem::path olderFile() const { return folder_ / "analytics.1.jsonl"; }

private:
    void append(const std::string& line);

    std::filesystem::path folder_;
    std::uintmax_t bound_;
};
