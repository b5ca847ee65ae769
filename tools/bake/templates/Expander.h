#pragma once

#include "bake/templates/Parameters.h"
#include "bake/templates/PartLibrary.h"
#include "bake/templates/PlainNode.h"

namespace bake {

/// Turns a template as written, with its parts, styles, repeats and conditions, into plain nodes.
class Expander {
public:
    static PlainNode expand(const XmlElement& root, const PartLibrary& shared);

private:
    /// Where the children of an element end up: nodes before `position` in `list`, components and edits on `owner`.
    struct Target {
        PlainNode& owner;
        std::list<PlainNode>& list;
        std::list<PlainNode>::iterator position;
    };

    explicit Expander(const PartLibrary& shared) : library_(&shared) {}

    static Target endOf(PlainNode& node) { return {node, node.children, node.children.end()}; }
    static Target takeSlot(PlainNode& root);

    PlainNode expandOne(const XmlElement& holder, const Parameters& parameters);
    void expandChildren(const XmlElement& element, const Parameters& parameters, const Target& target);
    void expandElement(const XmlElement& element, const Parameters& parameters, const Target& target);
    void repeat(const XmlElement& element, Parameters parameters, const Target& target);
    void edit(const XmlElement& element, const Parameters& parameters, PlainNode& owner);
    PlainNode use(const XmlElement& element, const Parameters& parameters);
    void applyStyles(const std::string& part, const XmlElement::Attribute& styles, Attributes& attributes);
    void descend(const Where& where);

    PartLibrary library_;
    int depth_ = 0;
    /// The uses being expanded. Messages name the outermost, since that is where a shared part got its values.
    std::vector<Where> uses_;
};

}  // namespace bake
