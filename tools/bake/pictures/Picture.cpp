/*
 * Turns source files into Picture records, checking sizes on the way. SVG files and sheets go
 * through parse into a libxml tree; readElement then takes one element apart, with readSize for
 * the geometry and innerMarkup for the content. A PNG only has its size looked up. Mistakes are
 * thrown as BakeError with their place in the source. A record holds no pointer into the tree,
 * which can therefore be freed when the reader returns.
 */
#include "bake/pictures/Picture.h"

#include <fmt/format.h>
#include <libxml/parser.h>
#include <stb_image.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>

namespace bake::pictures {
namespace {

using Document = std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)>;

constexpr int maxSide = 4096;

Document parse(const Source& source) {
    const std::string text = source.read();
    const std::unique_ptr<xmlParserCtxt, decltype(&xmlFreeParserCtxt)> parser(xmlNewParserCtxt(), xmlFreeParserCtxt);
    // Only the first error says where the mistake is; the others follow from it.
    struct Mistake {
        int line = 0;
        std::string reason;
    } first;
    // The handler is a plain function pointer and can capture nothing, so the record travels in
    // the parser's _private field.
    parser->_private = &first;
    parser->sax->serror = [](void* context, auto* error) {
        auto& mistake = *static_cast<Mistake*>(static_cast<xmlParserCtxt*>(context)->_private);
        if (mistake.reason.empty() && error->level == XML_ERR_FATAL) mistake = {error->line, error->message};
    };
    Document document(xmlCtxtReadMemory(parser.get(), text.data(), static_cast<int>(text.size()), nullptr, nullptr,
                                        XML_PARSE_NONET | XML_PARSE_HUGE),
                      xmlFreeDoc);
    if (!document) throw BakeError(source.at(first.line), first.reason.substr(0, first.reason.find('\n')));
    return document;
}

bool isNamed(const xmlNode* node, const char* name) {
    return xmlStrEqual(node->name, BAD_CAST name);
}

/// A picture in a sheet takes the attributes it lacks from the sheet.
std::string attribute(const xmlNode* node, const char* name) {
    for (; node && node->type == XML_ELEMENT_NODE; node = node->parent) {
        // An attribute that is present but empty ends the search, so a picture can use one to shut
        // out the sheet's value.
        if (xmlChar* value = xmlGetProp(node, BAD_CAST name)) {
            std::string text = reinterpret_cast<char*>(value);
            xmlFree(value);
            return text;
        }
    }
    return {};
}

// A missing attribute gives an empty text and so fails like a malformed one; callers test for
// optional attributes first. Commas count as spaces, so "4,4 8,8" reads as four numbers.
std::vector<double> numbers(const xmlNode* node, const char* name, size_t count, const Where& where) {
    std::string text = attribute(node, name);
    std::ranges::replace(text, ',', ' ');
    std::istringstream stream(text);
    std::vector<double> values(count);
    for (double& value : values) {
        if (!(stream >> value) || value < 0)
            throw BakeError(where, fmt::format("\"{}\" must be {} number(s), none negative", name, count));
    }
    return values;
}

std::string innerMarkup(const xmlNode* node) {
    const std::unique_ptr<xmlBuffer, decltype(&xmlBufferFree)> buffer(xmlBufferCreate(), xmlBufferFree);
    for (xmlNode* child = node->children; child; child = child->next) {
        // Unlike the original, a copy declares the namespaces it uses, so it is valid in another document.
        xmlNode* copy = xmlDocCopyNode(child, node->doc, 1);
        xmlNodeDump(buffer.get(), node->doc, copy, 0, 0);
        xmlFreeNode(copy);
    }
    std::string markup = reinterpret_cast<const char*>(xmlBufferContent(buffer.get()));
    // Only the children are written out, so the classes of the element itself, or of its sheet,
    // would be lost without this group.
    const std::string classes = attribute(node, "class");
    return classes.empty() ? markup : fmt::format("<g class=\"{}\">{}</g>", classes, markup);
}

void readSize(const xmlNode* node, Picture& picture) {
    const Where where = picture.where();
    picture.viewBox = attribute(node, "viewBox");
    // A width, even one taken from the sheet, wins over the viewBox and then asks for a height
    // too.
    if (attribute(node, "width").empty() && !picture.viewBox.empty()) {
        // The first two numbers are read into width and overwritten: "0 0 64 32" leaves 64 by 32.
        // If the text breaks off early the height stays 0, which the check below refuses.
        std::istringstream(picture.viewBox) >> picture.width >> picture.width >> picture.width >> picture.height;
    } else {
        picture.width = numbers(node, "width", 1, where)[0];
        picture.height = numbers(node, "height", 1, where)[0];
    }
    if (picture.viewBox.empty()) picture.viewBox = fmt::format("0 0 {} {}", picture.width, picture.height);
    if (!attribute(node, "data-density").empty()) picture.density = numbers(node, "data-density", 1, where)[0];
    // At the default density of 0.75, 5461 units make 4095.75 pixels and pass, while 5462 make
    // 4096.5 and fail.
    if (std::min(picture.width, picture.height) * picture.density <= 0 ||
        std::max(picture.width, picture.height) * picture.density > maxSide)
        throw BakeError(where, fmt::format("a picture must come to between 1 and {} pixels a side", maxSide));

    if (!attribute(node, "data-slice").empty())
        std::ranges::copy(numbers(node, "data-slice", 4, where), picture.slice.begin());
    const auto [left, top, right, bottom] = picture.slice;
    if (left + right > picture.width || top + bottom > picture.height)
        throw BakeError(where, "the slice borders overlap");
}

Picture readElement(const xmlNode* node, const Source& source, std::string path) {
    Picture picture;
    picture.path = std::move(path);
    picture.source = source;
    picture.line = static_cast<int>(xmlGetLineNo(node));
    picture.like = attribute(node, "like");
    picture.swap = attribute(node, "swap");
    // A variant ends here with its size still 0 and no markup; what it looks like has to come from
    // the picture it names.
    if (!picture.like.empty()) return picture;

    readSize(node, picture);
    picture.ownPage = attribute(node, "data-page") == "own";
    picture.finish = attribute(node, "data-finish");
    picture.markup = innerMarkup(node);
    return picture;
}

}  // namespace

int Picture::pixelWidth() const {
    // Rounding could give 0 for a tiny picture, such as one of 0.3 pixels, hence the lower bound
    // of 1.
    return std::max(1, static_cast<int>(std::lround(width * density)));
}

int Picture::pixelHeight() const {
    return std::max(1, static_cast<int>(std::lround(height * density)));
}

Picture readPng(const Source& source) {
    int width = 0, height = 0, channels = 0;
    if (!stbi_info(source.file.c_str(), &width, &height, &channels)) throw BakeError(source.at(0), "not a PNG file");
    Picture picture;
    picture.path = source.name;
    picture.source = source;
    picture.width = width;
    picture.height = height;
    picture.density = 1;
    picture.ownPage = true;
    picture.isPng = true;
    picture.viewBox = fmt::format("0 0 {} {}", width, height);
    return picture;
}

Picture readSvg(const Source& source) {
    const Document document = parse(source);
    return readElement(xmlDocGetRootElement(document.get()), source, source.name);
}

std::vector<Picture> readSheet(const Source& source) {
    const Document document = parse(source);
    // The sheet's own name does not enter the path: picture "close" in "ui/icons" becomes
    // "ui/close". Without a slash, rfind gives npos, npos + 1 wraps to 0 and the folder is empty.
    const std::string folder = source.name.substr(0, source.name.rfind('/') + 1);
    std::vector<Picture> pictures;
    for (xmlNode* node = xmlFirstElementChild(xmlDocGetRootElement(document.get())); node;
         node = xmlNextElementSibling(node)) {
        const std::string name = attribute(node, "name");
        // One wrong element fails the whole sheet, including the pictures already read.
        if (!isNamed(node, "picture") || name.empty())
            throw BakeError(source.at(static_cast<int>(xmlGetLineNo(node))), "expected <picture name=\"...\">");
        pictures.push_back(readElement(node, source, folder + name));
    }
    return pictures;
}

}  // namespace bake::pictures
