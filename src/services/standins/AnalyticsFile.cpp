#include "services/standins/AnalyticsFile.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/WallClock.h"
#include "services/standins/StandInThread.h"

namespace fs = std::filesystem;

void AnalyticsFile::send(const std::string& service, const std::string& eventName,
                         const AnalyticsProperties& properties) {
    nlohmann::json values = nlohmann::json::object();
    for (const auto& [name, value] : properties)
        std::visit([&values, &key = name](const auto& held) { values[key] = held; }, value);
    const nlohmann::json line = {
        {"time", WallClock::unixSeconds()}, {"service", service}, {"event", eventName}, {"properties", values}};
    // A text that is no UTF-8 is written with replacement marks rather than lost.
    std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    StandInThread::instance().post([this, text = std::move(text)] { append(text); });
}

void AnalyticsFile::append(const std::string& line) {
    // Too long even for an empty file, so it is dropped without moving the current file aside.
    if (line.size() > bound_) return;
    std::error_code error;
    const std::uintmax_t size = fs::exists(file(), error) ? fs::file_size(file(), error) : 0;
    // With a bound of 1000 and 950 bytes written, a line of 50 still fits, while one of 51 moves
    // the file aside first. The rename replaces the previous older file, so two are kept at most.
    // After an error reading the size, the line is appended without a move.
    if (!error && size + line.size() > bound_) fs::rename(file(), olderFile(), error);
    std::ofstream out(file(), std::ios::app | std::ios::binary);
    out << line;
}
