/*
 * Packs the translated texts of all tab-separated files into a single data file. One job reads the
 * groups into a common map, which catches a key used twice even across files, and checks each row
 * as it comes in. The map sorts by key, so the order of rows in the output does not depend on the
 * order of the files.
 */
#include <fmt/format.h>

#include <map>
#include <set>

#include "bake/Stage.h"
#include "bake/text/Pieces.h"
#include "framework/localization/Language.h"

namespace bake {
namespace {

struct Text {
    Where where;
    // One text per carried language, in the order of CarriedLanguages; check enforces the count.
    std::vector<std::string> columns;
};
using Texts = std::map<std::string, Text>;

std::string_view languageOf(size_t column) {
    return languageName(CarriedLanguages[column]);
}

/// The argument numbers a text uses. A literal brace is doubled.
std::set<int> placeholders(const std::string& text, const Where& where, std::string_view language) {
    std::set<int> numbers;
    for (size_t at = 0; (at = text.find_first_of("{}", at)) != text.npos;) {
        // Looking one past a brace at the very end is allowed: a string gives a null character
        // there, which is neither a brace nor a digit.
        if (text[at + 1] == text[at]) {
            at += 2;
            continue;
        }
        const size_t close = text.find('}', at);
        if (text[at] == '}' || close == text.npos || !std::isdigit(static_cast<unsigned char>(text[at + 1])))
            throw BakeError(where, fmt::format("the {} text has a stray brace", language));
        // atoi stops at the first character that is no digit, so "{12:x}" counts as 12.
        numbers.insert(std::atoi(&text[at + 1]));
        at = close + 1;
    }
    return numbers;
}

void check(const Text& text) {
    // The count comes first because the code below uses column numbers as indices into the
    // languages.
    if (text.columns.size() != CarriedLanguages.size())
        throw BakeError(text.where,
                        fmt::format("{} texts follow the key, not {}", text.columns.size(), CarriedLanguages.size()));
    const std::set<int> first = placeholders(text.columns[0], text.where, languageOf(0));
    for (size_t column = 0; column < text.columns.size(); ++column) {
        const std::string_view language = languageOf(column);
        if (text.columns[column].empty()) throw BakeError(text.where, fmt::format("the {} text is empty", language));
        // Sets are compared, so a translation may reorder or repeat its placeholders: "{0} of {1}"
        // agrees with "{1}: {0}, {0}".
        if (placeholders(text.columns[column], text.where, language) != first)
            throw BakeError(text.where,
                            fmt::format("the placeholders differ between {} and {}", languageOf(0), language));
    }
}

void readGroup(const Source& source, Texts& texts) {
    int number = 0;
    for (const std::string& line : lines(source.read())) {
        // Skipped lines are counted too, so positions match the file.
        const Where where = source.at(++number);
        if (line.empty() || line.starts_with('#')) continue;
        const std::vector<std::string> cells = pieces(line, '\t');
        // A line that is not empty has at least one piece, so front() exists.
        const std::string& key = cells.front();
        if (key.empty()) throw BakeError(where, "the key is empty");
        const auto [entry, isNew] = texts.try_emplace(key, Text{where, {cells.begin() + 1, cells.end()}});
        if (!isNew)
            throw BakeError(where, fmt::format("the key \"{}\" is already at {}", key, entry->second.where.text()));
        check(entry->second);
    }
}

/// A 32-bit row count, then each key and its texts as a 32-bit length and UTF-8; all little-endian.
std::string pack(const Texts& texts) {
    std::string bytes;
    const auto number = [&](size_t value) {
        // The lowest byte goes first: 258 becomes 02 01 00 00.
        for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(value >> shift);
    };
    const auto string = [&](const std::string& text) {
        // The length counts bytes, not characters.
        number(text.size());
        bytes += text;
    };
    number(texts.size());
    for (const auto& [key, text] : texts) {
        string(key);
        // The number of columns is not written, so a reader has to know how many languages there
        // are.
        for (const std::string& column : text.columns) string(column);
    }
    return bytes;
}

void plan(Stage& stage) {
    const std::vector<Source> groups = stage.sources("text", ".tsv");
    stage.add("texts", groups, [groups](Job& job) {
        Texts texts;
        for (const Source& group : groups) readGroup(group, texts);
        // These are the keys that `localizationKey` fields in templates require.
        for (const auto& [key, text] : texts) job.provide(Kind::TextKey, key);
        job.write("Data.bytes", pack(texts));
    });
}

const Stage::Registration registration(StageOrder::Texts, {"text"}, plan);

}  // namespace
}  // namespace bake
