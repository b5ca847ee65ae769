#pragma once

#include <list>

#include "bake/Job.h"
#include "bake/templates/XmlElement.h"

namespace bake {

using Attributes = std::vector<XmlElement::Attribute>;

/// Replaces the attribute of that name, or appends it.
void setAttribute(Attributes& attributes, const XmlElement::Attribute& attribute);

/// A node with every part, style and parameter resolved: what the engine loads.
struct PlainNode {
    struct Component {
        std::string type;
        Where where;
        Attributes fields;
    };

    /// Node attributes go to the node, the rest to the component that `component` names, or else to the first one.
    void apply(const Attributes& given);
    PlainNode* find(std::string_view path);

    std::string xml() const;
    void requireReferences(Job& job) const;

    Where where;
    Attributes attributes;
    std::vector<Component> components;
    std::list<PlainNode> children;
    /// Only marks where the children of a part's use will go.
    bool isSlot = false;
};

}  // namespace bake
