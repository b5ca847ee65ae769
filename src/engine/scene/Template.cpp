/*
 * Turns template XML into a tree of elements and builds live nodes from that tree as often as
 * asked. `load` looks a path up in a cache, reads the file on a miss and hands it to `parse`,
 * which copies the XML into elements and keeps the result for the run. `instantiate` and
 * `instantiateAsScene` run a fresh `Builder` over the elements: it makes the detached tree with
 * its components asleep, then sets their fields. Only after that does either one bring the nodes
 * into the scene.
 */
#include "engine/scene/Template.h"

#include <libxml/parser.h>
#include <deque>
#include <map>

#include "engine/core/Resources.h"
#include "engine/scene/Fields.h"
#include "engine/scene/NodeAttributes.h"

/// A <Node>, or one of its components.
struct Template::Element {
    // Where faults say it came from: origin and line, such as "Templates/Bat.xml:12", unless a
    // `source` attribute replaces it.
    std::string source;
    std::string component;
    std::vector<std::pair<std::string, std::string>> attributes;
    // The component written on the <Node> itself, if there is one, comes first, then the <Add>
    // children in file order.
    std::vector<Element> components;
    std::vector<Element> children;
};

namespace {

using Element = Template::Element;

std::string_view textOf(const xmlChar* text) {
    return text ? reinterpret_cast<const char*>(text) : "";
}

// Calls itself for child elements. On a node, attributes that are not the node's own describe a
// component written in short form, so <Node name="Bat" component="Wing" speed="2"> yields a node
// with one component "Wing" that has the field `speed`.
Element readElement(const xmlNode* xml, const std::string& origin) {
    const bool isNode = textOf(xml->name) != "Add";
    Element element{.source = fmt::format("{}:{}", origin, xmlGetLineNo(xml))};
    if (isNode && textOf(xml->name) != "Node" && textOf(xml->name) != "Scene") {
        fail("{}: unknown element <{}>", element.source, textOf(xml->name));
    }
    // Gathers the short-form component of a node, or the whole of an <Add>.
    Element own;
    for (const xmlAttr* attribute = xml->properties; attribute; attribute = attribute->next) {
        const std::string_view name = textOf(attribute->name);
        // libxml2 keeps an attribute's value in a child text node, which is absent when the value
        // is empty.
        const std::string_view value = attribute->children ? textOf(attribute->children->content) : "";
        if (name == "source") {
            element.source = value;
        } else if (name == "component") {
            own.component = value;
        } else {
            (isNode && isNodeAttribute(name) ? element : own).attributes.emplace_back(name, value);
        }
    }
    // Only after the loop, because `source` may stand behind other attributes.
    own.source = element.source;
    if (!isNode) return own;
    // Leftover attributes without a component name still make an entry, so that they reach the
    // lookup in `fill` instead of vanishing.
    if (!own.component.empty() || !own.attributes.empty()) element.components.push_back(std::move(own));
    for (const xmlNode* child = xml->children; child; child = child->next) {
        // Skips comments and stray text between the elements.
        if (child->type != XML_ELEMENT_NODE) continue;
        (textOf(child->name) == "Add" ? element.components : element.children).push_back(readElement(child, origin));
    }
    return element;
}

std::string fileOf(const std::string& path) {
    return "Templates/" + path + ".xml";
}

}  // namespace

/// Makes all nodes and components first and sets the fields after, so that a reference can point anywhere.
class Template::Builder {
public:
    // Use a builder once: `components_` is not emptied, so a second build would set the fields of
    // the first tree again.
    std::unique_ptr<Node> build(const Element& element) {
        std::unique_ptr<Node> root(&Node::createDetached({}, nullptr));
        fill(*root, element);
        for (const auto& [component, description] : components_) setFields(*component, *description);
        return root;
    }

private:
    void fill(Node& node, const Element& element) {
        for (const auto& [name, value] : element.attributes) {
            try {
                // Written straight to the node's own flag; `instantiateAsScene` reads it later to
                // decide which roots to mark active.
                if (name == "active") {
                    parseField(node.activeSelf_, value, node);
                } else {
                    applyNodeAttribute(node, name, value);
                }
            } catch (const Fault& fault) {
                fail("{}: {}: {}", element.source, name, fault.what());
            }
        }
        for (const Element& description : element.components) {
            const auto create = ComponentTypes::find(description.component);
            if (!create) fail("{}: there is no component \"{}\"", description.source, description.component);
            // Keeps the address of the description, so the element tree must stay in place until
            // `build` has set the fields.
            components_.emplace_back(&node.addAsleep(create), &description);
        }
        for (const Element& child : element.children) fill(Node::createDetached({}, &node), child);
    }

    static void setFields(Component& component, const Element& description) {
        if (description.attributes.empty()) return;
        const Fields fields(component);
        for (const auto& [name, value] : description.attributes) {
            try {
                fields.set(name, value);
            } catch (const Fault& fault) {
                fail("{}: {}.{}: {}", description.source, description.component, name, fault.what());
            }
        }
    }

    std::vector<std::pair<Component*, const Element*>> components_;
};

namespace {

// Points at templates that `parse` keeps. A path that held nothing is not entered, so each further
// `load` of it looks again and raises `onMissing` again.
std::map<std::string, const Template*>& loadedTemplates() {
    static std::map<std::string, const Template*> loaded;
    return loaded;
}

}  // namespace

bool Template::isLoaded(const std::string& path) {
    return loadedTemplates().contains(path);
}

const Template* Template::load(const std::string& path) {
    std::map<std::string, const Template*>& loaded = loadedTemplates();
    if (const auto known = loaded.find(path); known != loaded.end()) return known->second;
    const auto xml = Resources::read(fileOf(path));
    if (!xml) {
        Resources::onMissing.raise("template " + path);
        return nullptr;
    }
    // The right side of an assignment is evaluated first, so a `parse` that throws leaves no null
    // entry behind for the path.
    return loaded[path] = &parse(*xml, fileOf(path));
}

const Template& Template::require(const std::string& path) {
    if (const Template* found = load(path)) return *found;
    fail("there is no template \"{}\"", path);
}

std::vector<const Template*> Template::loadFolder(const std::string& folder) {
    const std::string prefix = "Templates/";
    std::vector<const Template*> templates;
    for (const std::string& path : Resources::list(prefix + folder, ".xml")) {
        // Cutting off the prefix gives the same key a direct `load` would use, because `fileOf`
        // puts it back.
        templates.push_back(&require(path.substr(prefix.size())));
    }
    return templates;
}

const Template& Template::parse(const std::string& xml, const std::string& origin) {
    // Silences libxml2's own printing; the error is fetched below and thrown as a Fault instead.
    constexpr int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_NOBLANKS;
    const std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document(
        xmlReadMemory(xml.data(), static_cast<int>(xml.size()), nullptr, "UTF-8", options), xmlFreeDoc);
    if (!document) {
        const xmlError* error = xmlGetLastError();
        fail("{}:{}: {}", origin, error ? error->line : 1, error ? trimmed(error->message) : "the file is empty");
    }
    // A deque does not move its elements when it grows at the end, so references handed out
    // earlier stay valid.
    static std::deque<Template> kept;
    Template parsed;
    // Read completely before it is kept, so a Fault from an unknown element leaves nothing in
    // `kept`.
    parsed.root_ = std::make_shared<Element>(readElement(xmlDocGetRootElement(document.get()), origin));
    return kept.emplace_back(std::move(parsed));
}

Node& Template::instantiate(Node* parent) const {
    Node& instance = *Builder().build(*root_).release();
    // Renamed before `attach`, so whatever runs on attaching already sees the final name.
    instance.name_ += "(Clone)";
    instance.attach(parent);
    return instance;
}

std::vector<std::string> Template::rootComponents() const {
    std::vector<std::string> types;
    for (const Element& component : root_->components) {
        if (!component.component.empty()) types.push_back(component.component);
    }
    return types;
}

void Template::instantiateAsScene() const {
    // The template's own root is only a container. Its child list is taken out before the
    // temporary root is destroyed at the end of this statement, leaving the children to be linked
    // as roots.
    const std::vector<Node*> roots = std::exchange(Builder().build(*root_)->children_, {});
    // All roots are in the scene before any wakes, so they can look each other up.
    std::vector<Handle<Component>> affected;
    for (Node* root : roots) root->link(nullptr);
    // Every active root is marked before the first component is refreshed, so code run by a
    // refresh finds the other roots already marked.
    for (Node* root : roots) {
        if (root->activeSelf_) root->markActive(true, affected);
    }
    for (const auto& component : affected) component->refresh();
}
