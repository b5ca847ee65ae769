/*
 * Collects part and style definitions in one map and looks them up by key, first here and then in
 * the shared library behind. Definitions are copied in, and the pointers handed out lead into the
 * map, so they last as long as the library that holds the entry.
 */
#include "bake/templates/PartLibrary.h"

namespace bake {

void PartLibrary::add(const XmlElement& parts) {
    for (const XmlElement& definition : parts.children) {
        if (definition.name != "Part" && definition.name != "Style") {
            throw BakeError(definition.where, "<Parts> holds only <Part> and <Style>");
        }
        const std::string prefix = definition.name == "Style" ? definition.require("part") + "." : "";
        // emplace keeps the first definition, which the message then names. A key that the shared
        // library also has is no duplicate: the nearer one hides it.
        const auto [entry, isNew] = definitions_.emplace(prefix + definition.require("name"), definition);
        if (!isNew)
            throw BakeError(definition.where, entry->first + " is also defined at " + entry->second.where.text());
    }
}

const XmlElement* PartLibrary::findPart(const std::string& name) const {
    return find(name);
}

const XmlElement* PartLibrary::findStyle(const std::string& part, const std::string& name) const {
    return find(part + "." + name);
}

const XmlElement* PartLibrary::find(const std::string& key) const {
    const auto entry = definitions_.find(key);
    if (entry != definitions_.end()) return &entry->second;
    return shared_ ? shared_->find(key) : nullptr;
}

}  // namespace bake
