#pragma once

#include <fmt/core.h>
#include <functional>
#include <string>

/// Two kinds of output. `info`, `warning` and `error` are the developer's log, which the game switches off as it
/// starts; a warning's line begins with "warning: ", so that something odd but survivable stands out from the rest.
/// `report` is for what a player must be told, and always reaches standard error.
class Log {
public:
    using Listener = std::function<void(const std::string& line)>;

    static constexpr const char* warningMark = "warning: ";

    static void setEnabled(bool enabled);
    /// Hears every log line from now on, switched off or not, in place of standard output.
    static void setListener(Listener listener);

    template <class... Args>
    static void info(fmt::format_string<Args...> message, Args&&... args) {
        if (isWanted()) write(fmt::format(message, std::forward<Args>(args)...));
    }

    template <class... Args>
    static void warning(fmt::format_string<Args...> message, Args&&... args) {
        if (isWanted()) write(warningMark + fmt::format(message, std::forward<Args>(args)...));
    }

    template <class... Args>
    static void error(fmt::format_string<Args...> message, Args&&... args) {
        info(message, std::forward<Args>(args)...);
    }

    template <class... Args>
    static void report(fmt::format_string<Args...> message, Args&&... args) {
        writeError(fmt::format(message, std::forward<Args>(args)...));
    }

private:
    static bool isWanted();
    static void write(const std::string& line);
    static void writeError(const std::string& line);
};
