#pragma once

#include <fmt/core.h>
#include <stdexcept>
#include <string>

/// A mistake of the program or its content: a dead handle, a missing child, a missing row. The engine catches these
/// around every callback it makes, so one broken button does not end a player's game.
class Fault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    /// Whether a fault passes through the engine to whoever runs the frame. On by default, so that tests and tools
    /// cannot miss one; the game itself turns it off.
    static void setFatal(bool fatal);

    /// Call inside a catch block: rethrows when faults are fatal, else prints one line.
    static void handle(const std::exception& error);
};

template <class... Args>
[[noreturn]] void fail(fmt::format_string<Args...> message, Args&&... args) {
    throw Fault(fmt::format(message, std::forward<Args>(args)...));
}

/// Runs a callback of the game on the engine's behalf.
template <class Callback>
void guarded(Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        Fault::handle(error);
    }
}
