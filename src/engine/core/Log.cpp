/*
 * Sends log lines to the listener if one is set, else to standard output, and reports to standard
 * error.
 */
#include "engine/core/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace {

std::atomic<bool> logEnabled = true;
// Mirrors whether a listener is set, so that isWanted needs no lock.
std::atomic<bool> hasListener = false;
std::mutex listenerMutex;
Log::Listener currentListener;

}  // namespace

void Log::setEnabled(bool enabled) {
    logEnabled = enabled;
}

void Log::setListener(Listener listener) {
    const std::scoped_lock lock(listenerMutex);
    hasListener = listener != nullptr;
    currentListener = std::move(listener);
}

bool Log::isWanted() {
    return logEnabled || hasListener;
}

void Log::write(const std::string& line) {
    const std::scoped_lock lock(listenerMutex);
    if (currentListener) {
        // Runs under the mutex, so a listener must not log or replace itself.
        currentListener(line);
    } else {
        std::puts(line.c_str());
    }
}

void Log::writeError(const std::string& line) {
    std::fprintf(stderr, "gulpmaw: %s\n", line.c_str());
}
