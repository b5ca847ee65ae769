/*
 * Turns a tree of XML elements into plain nodes by resolving conditions, repeats, edits, styles
 * and parts. The walk goes through expandChildren and expandElement, which write into a Target: an
 * owner for components and edits, and a list position for new nodes. Using a part expands it into
 * a tree of its own and then places the user's children at its slot. Two things are shared along
 * the way: the stack of uses, which decides where nodes are said to come from, and the depth,
 * which stops endless recursion.
 */
#include "bake/templates/Expander.h"

#include <fmt/format.h>
#include <algorithm>
#include <charconv>
#include <optional>

namespace bake {
namespace {

using Attribute = XmlElement::Attribute;

// Parts and styles count towards the same depth, so 40 levels of both together pass and the next
// one fails.
constexpr int deepestNesting = 40;

bool isTrue(const std::string& value) {
    return !value.empty() && value != "0" && value != "false";
}

// With both attributes present, both must agree to keep the element. An empty value, "0" and
// "false" count as not true, anything else as true.
bool isKept(const XmlElement& element, const Parameters& parameters) {
    const std::string* keepIf = element.find("if");
    const std::string* dropIf = element.find("unless");
    return (!keepIf || isTrue(substitute(*keepIf, parameters, element.where))) &&
           (!dropIf || !isTrue(substitute(*dropIf, parameters, element.where)));
}

Attributes resolved(const XmlElement& element, const Parameters& parameters, const Where& blamed) {
    Attributes attributes;
    for (const Attribute& attribute : element.attributes) {
        if (attribute.name == "if" || attribute.name == "unless") continue;
        attributes.push_back({attribute.name, substitute(attribute.value, parameters, element.where), blamed});
    }
    return attributes;
}

// Removes the attribute as well as returning it, so what remains can be applied to a node as it
// is. The copy is made first because erasing invalidates the iterator.
std::optional<Attribute> take(Attributes& attributes, std::string_view name) {
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    if (found == attributes.end()) return std::nullopt;
    Attribute attribute = *found;
    attributes.erase(found);
    return attribute;
}

int wholeNumber(const XmlElement& element, std::string_view attribute, const Parameters& parameters) {
    const std::string text = substitute(element.require(attribute), parameters, element.where);
    int value = 0;
    // Empty text needs its own test, since parsing it also stops at the end. Otherwise the end
    // must be reached, so "12a" fails.
    if (text.empty() ||
        std::from_chars(text.data(), text.data() + text.size(), value).ptr != text.data() + text.size()) {
        throw BakeError(element.where, fmt::format("{}=\"{}\" is not a whole number", attribute, text));
    }
    return value;
}

// Searches depth first and returns the parent of the first slot, because its child list is what
// the caller has to change.
PlainNode* holderOfSlot(PlainNode& node) {
    for (PlainNode& child : node.children) {
        if (PlainNode* holder = child.isSlot ? &node : holderOfSlot(child)) return holder;
    }
    return nullptr;
}

}  // namespace

PlainNode Expander::expand(const XmlElement& root, const PartLibrary& shared) {
    Expander expander(shared);
    // Parts are gathered before anything is expanded, so an element may use one that is declared
    // further down.
    for (const XmlElement& child : root.children) {
        if (child.name == "Parts") expander.library_.add(child);
    }
    PlainNode node = expander.expandOne({.where = root.where, .children = {root}}, {});
    // Using a part removes one slot, so one that is left here stood outside a part or was a second
    // one.
    if (holderOfSlot(node)) throw BakeError(root.where, "a <Slot> belongs in a part, and only once");
    return node;
}

// Expands into a temporary node, so conditions are settled before the roots are counted: two roots
// pass if one of them is dropped. A component at this level would have no node to belong to and is
// refused too.
PlainNode Expander::expandOne(const XmlElement& holder, const Parameters& parameters) {
    PlainNode outer;
    expandChildren(holder, parameters, endOf(outer));
    if (outer.children.size() != 1 || !outer.components.empty())
        throw BakeError(holder.where, "one root node is needed");
    return std::move(outer.children.front());
}

void Expander::expandChildren(const XmlElement& element, const Parameters& parameters, const Target& target) {
    for (const XmlElement& child : element.children) {
        if (child.name != "Parts" && isKept(child, parameters)) expandElement(child, parameters, target);
    }
}

void Expander::expandElement(const XmlElement& element, const Parameters& parameters, const Target& target) {
    // Inside parts the outermost use is blamed, so a node points to the place that asked for it
    // and not into the part.
    const Where blamed = uses_.empty() ? element.where : uses_.front();
    if (element.name == "Repeat") {
        repeat(element, parameters, target);
    } else if (element.name == "Edit") {
        edit(element, parameters, target.owner);
    } else if (element.name == "Slot") {
        target.list.insert(target.position, PlainNode{.isSlot = true});
    } else if (element.name == "Add") {
        // Because the attribute is required here, the take below can be read without a test.
        element.require("component");
        Attributes fields = resolved(element, parameters, blamed);
        const std::string type = take(fields, "component")->value;
        target.owner.components.push_back({type, blamed, fields});
    } else if (element.name == "Node" || element.name == "Scene") {
        PlainNode& node = *target.list.insert(target.position, PlainNode{.where = blamed});
        node.apply(resolved(element, parameters, blamed));
        expandChildren(element, parameters, endOf(node));
    } else {
        target.list.insert(target.position, use(element, parameters));
    }
}

// The parameters are a copy, so the loop variable and the index are gone after the loop, while
// nested repeats still see them.
void Expander::repeat(const XmlElement& element, Parameters parameters, const Target& target) {
    std::vector<std::string> values;
    if (const std::string* list = element.find("in")) {
        values = listOf(substitute(*list, parameters, element.where));
    } else {
        const int last = wholeNumber(element, "to", parameters);
        // Both ends are included: from 2 to 4 gives "2", "3" and "4" with indexes 0 to 2. If from
        // is greater than to, nothing is repeated.
        for (int value = wholeNumber(element, "from", parameters); value <= last; ++value) {
            values.push_back(std::to_string(value));
        }
    }
    for (size_t index = 0; index < values.size(); ++index) {
        parameters[element.require("var")] = values[index];
        if (const std::string* counter = element.find("index")) parameters[*counter] = std::to_string(index);
        expandChildren(element, parameters, target);
    }
}

// The path is looked up among nodes that have already been expanded, so an edit must come after
// the node it changes.
void Expander::edit(const XmlElement& element, const Parameters& parameters, PlainNode& owner) {
    element.require("path");
    Attributes attributes = resolved(element, parameters, uses_.empty() ? element.where : uses_.front());
    const std::string path = take(attributes, "path")->value;
    PlainNode* node = owner.find(path);
    if (!node) throw BakeError(element.where, fmt::format("there is no node \"{}\" to edit", path));
    node->apply(attributes);
    expandChildren(element, parameters, endOf(*node));
}

// Attributes are gathered from weak to strong: the part's standard style, the styles named by the
// user, then the user's own attributes. Those the part declares become its parameters, and the
// rest are applied to its root node.
PlainNode Expander::use(const XmlElement& element, const Parameters& parameters) {
    const Where blamed = uses_.empty() ? element.where : uses_.front();
    Attributes own = resolved(element, parameters, blamed);
    if (element.name == "Use") element.require("template");
    const std::string name = element.name == "Use" ? take(own, "template")->value : element.name;
    const XmlElement* part = library_.findPart(name);
    if (!part) throw BakeError(element.where, fmt::format("there is no part \"{}\"", name));

    Attributes given;
    if (const std::string* standard = part->find("style")) applyStyles(name, {"", *standard, blamed}, given);
    if (const auto styles = take(own, "style")) applyStyles(name, *styles, given);
    for (const Attribute& attribute : own) setAttribute(given, attribute);

    Parameters arguments;
    for (const Attribute& declared : part->attributes) {
        if (declared.name == "name" || declared.name == "style") continue;
        const auto argument = take(given, declared.name);
        // A default is filled in with the arguments found so far, so it can refer to parameters
        // declared before it but not to the user's.
        arguments[declared.name] = argument ? argument->value : substitute(declared.value, arguments, part->where);
    }

    descend(element.where);
    uses_.push_back(blamed);
    PlainNode root = expandOne(*part, arguments);
    uses_.pop_back();
    --depth_;
    root.apply(given);
    // The children belong to the user, so they see the user's parameters and not the part's. The
    // part's slot is taken out before they are expanded, so a slot among them stays in place for
    // the enclosing part.
    expandChildren(element, parameters, takeSlot(root));
    return root;
}

Expander::Target Expander::takeSlot(PlainNode& root) {
    PlainNode* holder = holderOfSlot(root);
    if (!holder) return endOf(root);
    // New nodes go where the slot stood, as erase returns the position after it. The owner is
    // still the part's root, so components and edits given by the user act on that and not on the
    // slot's parent.
    return {root, holder->children, holder->children.erase(std::ranges::find_if(holder->children, &PlainNode::isSlot))};
}

void Expander::applyStyles(const std::string& part, const Attribute& styles, Attributes& attributes) {
    descend(styles.where);
    for (const std::string& name : listOf(styles.value)) {
        const XmlElement* style = library_.findStyle(part, name);
        if (!style) throw BakeError(styles.where, fmt::format("{} has no style \"{}\"", part, name));
        // Styles get no parameters, so their values cannot depend on the part or its user.
        Attributes own = resolved(*style, {}, styles.where);
        take(own, "part");
        take(own, "name");
        // Base styles are applied first so that the style's own attributes win over them. In the
        // same way a later style in the list wins over an earlier one.
        if (const auto bases = take(own, "style")) applyStyles(part, *bases, attributes);
        for (const Attribute& attribute : own) setAttribute(attributes, attribute);
    }
    --depth_;
}

// Callers lower the depth again when they are done, so it measures nesting and not the total
// number of uses.
void Expander::descend(const Where& where) {
    if (++depth_ > deepestNesting) throw BakeError(where, "a part or style uses itself");
}

}  // namespace bake
