#pragma once

#include <map>
#include <string>

/// The hosted analytics service. It is usable once the hosted services' shared start check has succeeded; before
/// that its events are dropped with an error line.
class CloudConnect {
public:
    /// Sets it up as soon as the hosted services can be used.
    static void Init();
    static bool isInitialized() { return _isInitialized; }

    static void LogEvent(const std::string& event);
    static void LogEvent(const std::string& event, const std::string& parameterName, const std::string& parameterValue);
    /// A value that is a plain decimal number goes as a number, any other as text.
    static void LogEvent(const std::string& event, const std::map<std::string, std::string>& parameterDic);

    /// Optional sign, digits with at most one point, at least one digit.
    static bool isPlainNumber(const std::string& text);

private:
    static void setUp();
    static bool ready(const std::string& event);

    static inline bool _isInitialized = false;
};
