/*
 * Demangles the compiler's name for a type, and falls back to the raw name when that fails.
 */
#include "framework/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

std::string typeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, so the owner releases it with free, also on
    // the fallback path.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                           &std::free);
    return status == 0 && name ? name.get() : type.name();
}
