#pragma once

#include <string>
#include <vector>

/// Text operations on SVG markup as the XML writer leaves it: double quotes, one space between attributes.
namespace bake::pictures {

/// The `<use href="picture:..."/>` elements, whole and in order.
std::vector<std::string> embeddings(const std::string& markup);

/// Removes an attribute from one element's text and returns its value, or `fallback` when there is none.
std::string takeAttribute(std::string& element, const std::string& name, const std::string& fallback = {});

/// Makes the replacements "old:new old:new ..." all at once, so two colours can trade places.
std::string swapped(const std::string& markup, const std::string& swaps);

/// Prefixes the ids the markup defines, and its references to them, so it can share a document with other markup.
std::string withOwnIds(const std::string& markup);

}  // namespace bake::pictures
