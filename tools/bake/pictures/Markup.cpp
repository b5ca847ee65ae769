/*
 * Rewrites SVG markup as plain text, without building a tree, by searching for the exact spelling
 * of attributes. Both swapped and withOwnIds turn their input into a list of replacements and let
 * replaced carry it out in a single pass. Text spelled otherwise, such as with single quotes, goes
 * through unnoticed.
 */
#include "bake/pictures/Markup.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

namespace bake::pictures {
namespace {

using Replacements = std::vector<std::pair<std::string, std::string>>;

// Output is never searched again, so with "a:b b:a" the text "ab" becomes "ba". Where several
// entries match at one place, the first in the list wins. An empty search text would match without
// moving on and loop for ever, so callers must keep it out.
std::string replaced(std::string_view text, const Replacements& replacements) {
    std::string result;
    while (!text.empty()) {
        const auto match = std::ranges::find_if(replacements, [&](auto& pair) { return text.starts_with(pair.first); });
        const bool found = match != replacements.end();
        result += found ? match->second : text.substr(0, 1);
        text.remove_prefix(found ? match->first.size() : 1);
    }
    return result;
}

}  // namespace

std::vector<std::string> embeddings(const std::string& markup) {
    std::vector<std::string> found;
    for (size_t at = markup.find("<use "); at != std::string::npos; at = markup.find("<use ", at + 1)) {
        std::string element = markup.substr(at, markup.find('>', at) + 1 - at);
        if (element.find(" href=\"picture:") != std::string::npos) found.push_back(std::move(element));
    }
    return found;
}

std::string takeAttribute(std::string& element, const std::string& name, const std::string& fallback) {
    const std::string opening = " " + name + "=\"";
    const size_t start = element.find(opening);
    if (start == std::string::npos) return fallback;
    const size_t valueStart = start + opening.size();
    const size_t end = element.find('"', valueStart);
    std::string value = element.substr(valueStart, end - valueStart);
    element.erase(start, end + 1 - start);
    return value;
}

std::string swapped(const std::string& markup, const std::string& swaps) {
    Replacements replacements;
    std::istringstream words(swaps);
    for (std::string word; words >> word;) {
        const size_t colon = word.find(':');
        // A word without a colon, or with nothing before it, is passed over; "red:" is kept and
        // deletes each "red".
        if (colon != std::string::npos && colon > 0)
            replacements.emplace_back(word.substr(0, colon), word.substr(colon + 1));
    }
    return replacements.empty() ? markup : replaced(markup, replacements);
}

std::string withOwnIds(const std::string& markup) {
    const std::string prefix = fmt::format("i{:x}-", std::hash<std::string>()(markup));
    Replacements replacements;
    for (std::string rest = markup, id; !(id = takeAttribute(rest, "id")).empty();) {
        // The quotes, the hash and the brackets belong to the search text, so renaming the id "a"
        // leaves "ab" alone.
        replacements.emplace_back(fmt::format(" id=\"{}\"", id), fmt::format(" id=\"{}{}\"", prefix, id));
        replacements.emplace_back(fmt::format("href=\"#{}\"", id), fmt::format("href=\"#{}{}\"", prefix, id));
        replacements.emplace_back(fmt::format("(#{})", id), fmt::format("(#{}{})", prefix, id));
    }
    return replacements.empty() ? markup : replaced(markup, replacements);
}

}  // namespace bake::pictures
