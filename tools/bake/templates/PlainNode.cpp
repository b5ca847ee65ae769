/*
 * Builds up resolved nodes, writes them as XML and reports the assets they refer to. Attributes
 * arrive through apply, which sorts them between the node and its components and lets later values
 * replace earlier ones. Once the tree is complete, xml and requireReferences each walk it from the
 * top down without changing it.
 */
#include "bake/templates/PlainNode.h"

#include <fmt/format.h>
#include <algorithm>
#include <optional>

#include "bake/templates/Parameters.h"
#include "engine/scene/NodeAttributes.h"

namespace bake {
namespace {

using Attribute = XmlElement::Attribute;

std::string written(std::string_view name, std::string_view value) {
    std::string text = fmt::format(" {}=\"", name);
    for (const char letter : value) {
        // A line break must be written as &#10; because an XML parser turns a raw one inside an
        // attribute into a space.
        const bool special = letter == '"' || letter == '&' || letter == '<' || letter == '\n';
        text += special ? fmt::format("&#{};", static_cast<int>(letter)) : std::string(1, letter);
    }
    return text + '"';
}

std::optional<Kind> kindReferredToBy(std::string_view field) {
    if (field.ends_with("Sprites") || field == "sprites") return Kind::Picture;
    if (field == "model") return Kind::Model;
    if (field == "localizationKey") return Kind::TextKey;
    if (field == "sound" || field.ends_with("Sound")) return Kind::Sound;
    // The plural s is dropped after the checks above, so it is the picture and template names that
    // match in both forms, such as "iconPicture" and "iconPictures".
    if (field.ends_with('s')) field.remove_suffix(1);
    if (field == "picture" || field.ends_with("Picture")) return Kind::Picture;
    if (field.ends_with("Template")) return Kind::Template;
    return std::nullopt;
}

bool hasName(const PlainNode& node, std::string_view name) {
    return std::ranges::any_of(node.attributes,
                               [&](const Attribute& a) { return a.name == "name" && a.value == name; });
}

}  // namespace

void setAttribute(Attributes& attributes, const Attribute& attribute) {
    // A replaced attribute keeps its position but takes the new value's place of origin, so later
    // messages point to where the value was last set.
    const auto existing = std::ranges::find(attributes, attribute.name, &Attribute::name);
    (existing == attributes.end() ? attributes.emplace_back() : *existing) = attribute;
}

void PlainNode::apply(const Attributes& given) {
    // The target is settled before the loop, so `component` also governs attributes written ahead
    // of it. Without it, or with an empty one, index 0 stands for the first component.
    size_t aim = 0;
    const auto named = std::ranges::find(given, "component", &Attribute::name);
    if (named != given.end() && !named->value.empty()) {
        aim = std::ranges::find(components, named->value, &Component::type) - components.begin();
        // A search without a match gives the index one past the end, which is where the new
        // component lands.
        if (aim == components.size()) components.push_back({named->value, named->where});
    }
    for (const Attribute& attribute : given) {
        if (attribute.name == "component") continue;
        if (isNodeAttribute(attribute.name)) {
            // An empty node attribute leaves the earlier value alone, whereas an empty component
            // field is stored.
            if (!attribute.value.empty()) setAttribute(attributes, attribute);
        } else if (components.empty()) {
            throw BakeError(attribute.where,
                            fmt::format("there is no parameter or component for \"{}\"", attribute.name));
        } else {
            setAttribute(components[aim].fields, attribute);
        }
    }
}

PlainNode* PlainNode::find(std::string_view path) {
    if (path.empty() || path == ".") return this;
    const size_t slash = path.find('/');
    for (PlainNode& child : children) {
        // For "a/b" the child named a is asked for "b". The first child of that name settles the
        // result; a later sibling with the same name is not tried.
        if (hasName(child, path.substr(0, slash))) return child.find(slash == path.npos ? "" : path.substr(slash + 1));
    }
    return nullptr;
}

std::string PlainNode::xml() const {
    // Works on a copy, as `margin` is moved behind the other attributes, which keep their order.
    Attributes ordered = attributes;
    std::stable_partition(ordered.begin(), ordered.end(),
                          [](const Attribute& attribute) { return attribute.name != "margin"; });
    std::string text = "<Node" + written("source", where.text());
    for (const Attribute& attribute : ordered) text += written(attribute.name, attribute.value);
    text += ">\n";
    for (const Component& component : components) {
        // The last field is the one appended last, not the one changed last, since replacing keeps
        // the position.
        const Where& blamed = component.fields.empty() ? component.where : component.fields.back().where;
        text += "<Add" + written("source", blamed.text()) + written("component", component.type);
        for (const Attribute& field : component.fields) text += written(field.name, field.value);
        text += "/>\n";
    }
    for (const PlainNode& child : children) text += child.xml();
    return text + "</Node>\n";
}

void PlainNode::requireReferences(Job& job) const {
    for (const Component& component : components) {
        for (const Attribute& field : component.fields) {
            const auto kind = kindReferredToBy(field.name);
            if (!kind) continue;
            // A field may list several names: "a b" requires both, and an empty value requires
            // nothing.
            for (const std::string& name : listOf(field.value)) job.require(*kind, name, field.where);
        }
    }
    for (const PlainNode& child : children) child.requireReferences(job);
}

}  // namespace bake
