/*
 * Reads indented recipe text into a tree of lines and turns their values into numbers, vectors and
 * colours on demand. Parsing keeps the text of a key as it stands; converting it, and failing on a
 * bad value, waits until an accessor asks. A lookup through find() marks the key as read, so
 * rejectUnreadKeys() tells slips from good keys only after the whole recipe has been used.
 */
#include "bake/model/RecipeLine.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

#include "bake/model/Colour.h"

namespace bake {

RecipeLine RecipeLine::parse(std::string_view text, const std::string& file) {
    RecipeLine root;
    root.where_ = {file, 0};
    // The stack holds the root and the lines still open for children, their indents strictly
    // growing. The root's -1 is below any real indent, so it is never popped. The pointers hold
    // because a line's earlier children have left the stack before a new child can make its vector
    // move them.
    std::vector<std::pair<int, RecipeLine*>> open{{-1, &root}};
    std::istringstream lines{std::string(text)};
    int lineNumber = 0;
    for (std::string row; std::getline(lines, row);) {
        RecipeLine line;
        // Counted before blank and comment rows are skipped, so that messages name the true row of
        // the file.
        line.where_ = {file, ++lineNumber};
        std::istringstream tokens(row.substr(0, row.find("//")));
        if (!(tokens >> line.word_)) continue;
        for (std::string token; tokens >> token;) line.addToken(token);

        // A tab counts as one character, just as a space does.
        const int indent = int(row.find_first_not_of(" \t"));
        while (open.back().first >= indent) open.pop_back();
        open.emplace_back(indent, &open.back().second->children_.emplace_back(std::move(line)));
    }
    return root;
}

RecipeLine RecipeLine::withChildren(std::vector<RecipeLine> children) const {
    RecipeLine copy = *this;
    copy.children_ = std::move(children);
    return copy;
}

void RecipeLine::addToken(const std::string& token) {
    const size_t equals = token.find('=');
    if (equals == std::string::npos) {
        values_.push_back(token);
        return;
    }
    const std::string key = token.substr(0, equals);
    // find() stops at the first match, so a second value would be lost without a word.
    if (has(key)) fail(fmt::format("'{}' is given twice", key));
    options_.push_back({key, token.substr(equals + 1)});
}

const std::string& RecipeLine::value(size_t index) const {
    if (index >= values_.size()) fail(fmt::format("'{}' needs at least {} value(s)", word_, index + 1));
    return values_[index];
}

// Leaves the key unread: a key that is only tested for here still fails in rejectUnreadKeys().
bool RecipeLine::has(std::string_view key) const {
    return std::ranges::find(options_, key, &Option::key) != options_.end();
}

const std::string* RecipeLine::find(std::string_view key) const {
    const auto option = std::ranges::find(options_, key, &Option::key);
    if (option == options_.end()) return nullptr;
    *option->read = true;
    return &option->value;
}

std::string RecipeLine::text(std::string_view key, std::string fallback) const {
    const std::string* found = find(key);
    if (found) return *found;
    return fallback;
}

float RecipeLine::number(std::string_view key, float fallback) const {
    return has(key) ? toNumber(text(key)) : fallback;
}

glm::vec2 RecipeLine::vec2(std::string_view key, glm::vec2 fallback) const {
    return has(key) ? toVec2(text(key)) : fallback;
}

glm::vec3 RecipeLine::vec3(std::string_view key, glm::vec3 fallback) const {
    return has(key) ? toVec3(text(key)) : fallback;
}

glm::vec4 RecipeLine::colour(std::string_view key, glm::vec4 fallback) const {
    return has(key) ? toColour(text(key)) : fallback;
}

int RecipeLine::whole(std::string_view key, int fallback, int least, int most) const {
    const float found = number(key, float(fallback));
    // The fallback passes through the same test, so it must lie within the bounds too.
    if (found != std::floor(found) || found < float(least) || found > float(most)) {
        fail(fmt::format("'{}' must be a whole number from {} to {}", key, least, most));
    }
    return int(found);
}

float RecipeLine::toNumber(std::string_view text) const {
    float result = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), result);
    // The whole text must be used up, so `12px` fails. from_chars takes `inf` and `nan` for
    // numbers, which the last test turns away.
    if (error != std::errc() || end != text.end() || !std::isfinite(result)) {
        fail(fmt::format("'{}' is not a number", text));
    }
    return result;
}

std::vector<float> RecipeLine::toNumbers(std::string_view text) const {
    std::vector<float> numbers;
    // The `<=` passes the empty piece after a last comma on to toNumber, which rejects it: `1,2,`
    // fails instead of giving two numbers. Empty text fails in the same way, so the result always
    // has at least one number, as toVec2 needs.
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find(',', start), text.size());
        numbers.push_back(toNumber(text.substr(start, end - start)));
        start = end + 1;
    }
    return numbers;
}

glm::vec2 RecipeLine::toVec2(std::string_view text) const {
    const std::vector<float> numbers = toNumbers(text);
    if (numbers.size() > 2) fail(fmt::format("'{}' should be one number or x,y", text));
    return {numbers.front(), numbers.back()};
}

glm::vec3 RecipeLine::toVec3(std::string_view text) const {
    const std::vector<float> numbers = toNumbers(text);
    if (numbers.size() == 1) return glm::vec3(numbers[0]);
    if (numbers.size() != 3) fail(fmt::format("'{}' should be one number or x,y,z", text));
    return {numbers[0], numbers[1], numbers[2]};
}

glm::vec4 RecipeLine::toColour(std::string_view text) const {
    uint32_t digits = 0;
    const bool shaped = (text.size() == 7 || text.size() == 9) && text[0] == '#';
    if (!shaped || std::from_chars(text.begin() + 1, text.end(), digits, 16).ptr != text.end()) {
        fail(fmt::format("'{}' is not a colour like #ff8800", text));
    }
    // With eight digits the lowest byte is the alpha: #ff880080 splits into ff8800 and 0x80, which
    // is 128/255 or about 0.5.
    return text.size() == 7 ? rgb(digits) : rgb(digits >> 8, float(digits & 0xff) / 255);
}

void RecipeLine::rejectUnreadKeys() const {
    for (const Option& option : options_) {
        if (!*option.read) fail(fmt::format("'{}' has no key '{}'", word_, option.key));
    }
    for (const RecipeLine& child : children_) child.rejectUnreadKeys();
}

void RecipeLine::fail(const std::string& reason) const {
    throw BakeError(where_, reason);
}

}  // namespace bake
