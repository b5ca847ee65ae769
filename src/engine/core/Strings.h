#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Keeps empty pieces: "a,,b" has three and "" has one.
std::vector<std::string> split(std::string_view text, char separator);
/// The pieces between runs of white space.
std::vector<std::string> words(std::string_view text);
std::string_view trimmed(std::string_view text);

/// The whole text must be the number, white space around it aside. The decimal separator is always ".".
std::optional<std::int64_t> tryParseInt(std::string_view text);
std::optional<double> tryParseDouble(std::string_view text);
/// These throw a Fault for anything else.
int parseInt(std::string_view text);
float parseFloat(std::string_view text);
