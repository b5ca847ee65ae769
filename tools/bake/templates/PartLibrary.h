#pragma once

#include <map>

#include "bake/templates/XmlElement.h"

namespace bake {

/// The parts and styles that templates can use. A file's own library stands in front of the shared one.
class PartLibrary {
public:
    explicit PartLibrary(const PartLibrary* shared = nullptr) : shared_(shared) {}

    /// Takes in the definitions of a <Parts> element.
    void add(const XmlElement& parts);

    const XmlElement* findPart(const std::string& name) const;
    const XmlElement* findStyle(const std::string& part, const std::string& name) const;

private:
    const XmlElement* find(const std::string& key) const;

    const PartLibrary* shared_;
    /// Parts by name, styles by "part.name".
    std::map<std::string, XmlElement> definitions_;
};

}  // namespace bake
