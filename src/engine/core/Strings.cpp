/*
 * Cuts texts into pieces and reads numbers out of them. The number readers share one template,
 * which trims with the same helper as the word splitter. Those that return an optional hand back
 * nothing on bad text, while the others fail with a message quoting it.
 */
#include "engine/core/Strings.h"

#include <charconv>
#include <utility>

#include "engine/core/Fault.h"

namespace {

constexpr std::string_view whiteSpace = " \t\r\n";

template <class Number>
std::optional<Number> tryParse(std::string_view text) {
    text = trimmed(text);
    // std::from_chars takes a minus sign but no plus.
    if (text.starts_with('+')) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both tests are needed: "12px" reads as 12 without an error but stops at the p, while empty
    // or out-of-range text reports an error.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (;;) {
        const size_t end = text.find(separator);
        pieces.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) return pieces;
        text.remove_prefix(end + 1);
    }
}

std::vector<std::string> words(std::string_view text) {
    std::vector<std::string> pieces;
    // Trimmed text starts with a character that is not white, so each piece has at least one and
    // the loop moves on.
    for (text = trimmed(text); !text.empty(); text = trimmed(text.substr(pieces.back().size()))) {
        pieces.emplace_back(text.substr(0, text.find_first_of(whiteSpace)));
    }
    return pieces;
}

// The result is a view into the caller's text and must not outlive it.
std::string_view trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(whiteSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(whiteSpace) - first + 1);
}

std::optional<std::int64_t> tryParseInt(std::string_view text) {
    return tryParse<std::int64_t>(text);
}

std::optional<double> tryParseDouble(std::string_view text) {
    return tryParse<double>(text);
}

int parseInt(std::string_view text) {
    if (const auto value = tryParse<int>(text)) return *value;
    fail("\"{}\" is not a whole number", text);
}

float parseFloat(std::string_view text) {
    if (const auto value = tryParse<float>(text)) return *value;
    fail("\"{}\" is not a number", text);
}
