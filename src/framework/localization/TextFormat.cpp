/*
 * Fills the numbered places of a text in one pass from left to right. formatText splits each place
 * into index, width and format, written turns the argument into characters, and aligned pads them.
 * Faults from a bad place or format leave through formatText, so the caller gets no partial
 * result.
 */
#include "framework/localization/TextFormat.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/Fault.h"
#include "engine/core/Strings.h"

namespace {

std::string grouped(std::string digits) {
    const size_t point = std::min(digits.find('.'), digits.size());
    const size_t first = digits.starts_with('-') ? 1 : 0;
    // Works from the point to the left, so an insertion does not shift the positions still to
    // come. "-1234567.50" has its point at 8: commas go in at 5 and then at 2, giving
    // "-1,234,567.50". Starting after the sign keeps "-123" from becoming "-,123".
    for (size_t at = point; at > first + 3; at -= 3) digits.insert(at - 3, ",");
    return digits;
}

std::string written(const TextParam& param, std::string_view spec) {
    // A word ignores the format, so "{0:D2}" with "abc" gives "abc".
    if (const std::string* text = std::get_if<std::string>(&param)) return *text;
    const double number = std::visit(
        [](const auto& value) -> double {
            if constexpr (std::is_arithmetic_v<std::decay_t<decltype(value)>>) return static_cast<double>(value);
            // Only there so that the visitor compiles for the string alternative, which has
            // already returned above.
            return 0;
        },
        param);
    const bool whole = !std::holds_alternative<double>(param);
    if (spec.empty()) return whole ? fmt::format("{}", static_cast<long long>(number)) : fmt::format("{}", number);
    const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(spec.front())));
    const std::string_view digitsText = spec.substr(1);
    const int digits = digitsText.empty() ? -1 : parseInt(digitsText);
    switch (kind) {
        // "D" alone means at least one digit; "D2" writes 5 as "05". A double loses its fraction
        // in the cast.
        case 'D': return fmt::format("{:0{}}", static_cast<long long>(number), std::max(digits, 1));
        // Without a digit count, F and N write two decimals.
        case 'F': return fmt::format("{:.{}f}", number, digits < 0 ? 2 : digits);
        case 'N': return grouped(fmt::format("{:.{}f}", number, digits < 0 ? 2 : digits));
        default: fail("the text format \"{}\" is unknown", spec);
    }
}

std::string aligned(std::string value, int width) {
    const size_t room = static_cast<size_t>(std::abs(width));
    // A value that is already wide enough is never cut. Width 5 turns "42" into three spaces and
    // "42"; -5 puts the spaces behind it.
    if (value.size() >= room) return value;
    const std::string pad(room - value.size(), ' ');
    return width < 0 ? value + pad : pad + value;
}

}  // namespace

std::string formatText(std::string_view text, const std::vector<TextParam>& params) {
    std::string result;
    for (size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        // Doubled braces are tested before places, so "{{0}}" comes out as "{0}" and takes no
        // argument.
        if ((c == '{' || c == '}') && at + 1 < text.size() && text[at + 1] == c) {
            result += c;
            ++at;
            continue;
        }
        if (c == '}') fail("the text \"{}\" has an unmatched brace", text);
        if (c != '{') {
            result += c;
            continue;
        }
        const size_t close = text.find('}', at);
        if (close == text.npos) fail("the text \"{}\" has an unmatched brace", text);
        std::string_view place = text.substr(at + 1, close - at - 1);
        std::string_view spec;
        // The format is cut off before the comma is looked for, so a comma inside it is not taken
        // for a width. "{0,6:F1}" splits into format "F1", width 6 and index 0, and 2.5 becomes
        // "2.5" after three spaces.
        if (const size_t colon = place.find(':'); colon != place.npos) {
            spec = place.substr(colon + 1);
            place = place.substr(0, colon);
        }
        int width = 0;
        if (const size_t comma = place.find(','); comma != place.npos) {
            width = parseInt(trimmed(place.substr(comma + 1)));
            place = place.substr(0, comma);
        }
        const int index = parseInt(trimmed(place));
        if (index < 0 || index >= std::ssize(params))
            fail("the text \"{}\" wants argument {} of {}", text, index, params.size());
        // The argument goes straight into the result, so braces inside it are not read as places.
        result += aligned(written(params[index], spec), width);
        at = close;
    }
    return result;
}
