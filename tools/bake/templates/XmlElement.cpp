/*
 * Reads an XML file through libxml2 and copies it into plain elements that remember where they
 * were written. read parses the text and convert walks the result recursively, so nothing points
 * into the libxml2 tree after it is freed. Lookups then go through find, or through require where
 * a missing attribute is an error.
 */
#include "bake/templates/XmlElement.h"

#include <fmt/format.h>
#include <libxml/parser.h>
#include <memory>

namespace bake {
namespace {

std::string textOf(const xmlChar* text) {
    return text ? reinterpret_cast<const char*>(text) : "";
}

XmlElement convert(const xmlNode* xml, const Source& source) {
    XmlElement element{textOf(xml->name), source.at(static_cast<int>(xmlGetLineNo(xml)))};
    for (const xmlAttr* attribute = xml->properties; attribute; attribute = attribute->next) {
        // An attribute written as "" has no child node, hence the check. Its position is that of
        // the element.
        const std::string value = attribute->children ? textOf(attribute->children->content) : "";
        element.attributes.push_back({textOf(attribute->name), value, element.where});
    }
    for (const xmlNode* child = xml->children; child; child = child->next) {
        if (child->type == XML_ELEMENT_NODE) element.children.push_back(convert(child, source));
        // Indentation between elements is blank text and is ignored, as are comments.
        if (child->type == XML_TEXT_NODE && !xmlIsBlankNode(child)) {
            throw BakeError(element.where, fmt::format("<{}> holds stray text", element.name));
        }
    }
    return element;
}

}  // namespace

XmlElement XmlElement::read(const Source& source) {
    const std::string text = source.read();
    // The owner frees the tree even when convert throws.
    const std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document(
        xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, "UTF-8",
                      XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING),
        xmlFreeDoc);
    if (document) return convert(xmlDocGetRootElement(document.get()), source);
    const xmlError* error = xmlGetLastError();
    // libxml2 ends its messages with a line break, so just the first line is kept.
    const std::string reason = error ? error->message : "the file is empty";
    throw BakeError(source.at(error ? error->line : 1), reason.substr(0, reason.find('\n')));
}

const std::string* XmlElement::find(std::string_view attribute) const {
    for (const Attribute& candidate : attributes) {
        // An empty value is still found, so require accepts it too; null means the attribute is
        // absent.
        if (candidate.name == attribute) return &candidate.value;
    }
    return nullptr;
}

const std::string& XmlElement::require(std::string_view attribute) const {
    if (const std::string* value = find(attribute)) return *value;
    throw BakeError(where, fmt::format("<{}> needs the attribute \"{}\"", name, attribute));
}

}  // namespace bake
