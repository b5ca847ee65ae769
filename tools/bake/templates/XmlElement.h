#pragma once

#include <string>
#include <vector>

#include "bake/Source.h"

namespace bake {

/// An element of a template file as it was written.
struct XmlElement {
    struct Attribute {
        std::string name;
        std::string value;
        Where where;
    };

    /// The root of the file; malformed XML throws with file, line and reason.
    static XmlElement read(const Source& source);

    const std::string* find(std::string_view attribute) const;
    const std::string& require(std::string_view attribute) const;

    std::string name;
    Where where;
    std::vector<Attribute> attributes;
    std::vector<XmlElement> children;
};

}  // namespace bake
