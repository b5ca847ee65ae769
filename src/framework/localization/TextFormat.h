#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// One argument of a text: a word or a number.
using TextParam = std::variant<std::string, int, long long, double>;

/// Fills "{0}", "{1}", ... with the arguments by place. A place may say how wide the value is after a comma
/// ("{0,5}", "{0,-5}" to the left) and how it is written after a colon: "D2" pads a whole number with zeros, "F1" and
/// "N1" give it one decimal, "N" also groups thousands with ","; "{{" and "}}" are single braces. An unmatched brace
/// or a place beyond the arguments throws a Fault.
std::string formatText(std::string_view text, const std::vector<TextParam>& params);
