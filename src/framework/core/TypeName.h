#pragma once

#include <string>
#include <typeinfo>

/// A class's name as written in the code, such as "UIMain", for what is keyed by class.
std::string typeName(const std::type_info& type);
