#pragma once

#include <map>
#include <string>
#include <variant>

/// What goes with an analytics event: `{{"type", 1}, {"system_name", "task"}}`.
using AnalyticsValue = std::variant<int, bool, double, std::string>;
using AnalyticsProperties = std::map<std::string, AnalyticsValue>;
