#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/BakeError.h"

namespace bake {

using Parameters = std::map<std::string, std::string, std::less<>>;

/// Replaces each `$name` and `${expression}`; `$$` is a dollar sign.
std::string substitute(std::string_view text, const Parameters& parameters, const Where& where);

/// The entries of a list written with spaces.
std::vector<std::string> listOf(const std::string& text);

}  // namespace bake
