/*
 * Splits a source into words and options and hands them out as checked values. Taking an option
 * removes it from the line, so whatever is left when finish runs is unknown to the reader; finish
 * must therefore come after the last take.
 */
#include "bake/sounds/RecipeLine.h"

#include <fmt/format.h>

#include <charconv>
#include <sstream>

namespace bake::sounds {

std::vector<RecipeLine> RecipeLine::readAll(const Source& source) {
    std::vector<RecipeLine> lines;
    std::istringstream file(source.read());
    int lineNumber = 0;
    for (std::string text; std::getline(file, text);) {
        RecipeLine line;
        // Blank and comment lines count too, so that errors point at the right place in the
        // source.
        line.where_ = source.at(++lineNumber);
        line.indented_ = text.starts_with(' ') || text.starts_with('\t');
        std::istringstream words(text);
        // Only a `#` at the start of a word begins a comment, so the sharp in C#4 survives.
        for (std::string word; words >> word && word[0] != '#';) {
            const size_t equals = word.find('=');
            if (equals == std::string::npos) {
                line.words_.push_back(word);
            } else if (!line.options_.emplace(word.substr(0, equals), word.substr(equals + 1)).second) {
                line.fail(fmt::format("{} is given twice", word.substr(0, equals)));
            }
        }
        if (!line.words_.empty() || !line.options_.empty()) lines.push_back(std::move(line));
    }
    return lines;
}

const std::string& RecipeLine::word(size_t index) const {
    if (index >= words_.size()) fail("a word is missing");
    return words_[index];
}

double RecipeLine::number(size_t index, double least, double most) const {
    return toNumber(word(0), word(index), least, most);
}

std::string RecipeLine::takeText(const std::string& option, const std::string& fallback) {
    const auto taken = options_.extract(option);
    return taken ? taken.mapped() : fallback;
}

double RecipeLine::take(const std::string& option, double fallback, double least, double most) {
    const auto taken = options_.extract(option);
    // The fallback is not held to the range: a track's echo falls back to 0, below its least of
    // 0.01, to mean none.
    return taken ? toNumber(option, taken.mapped(), least, most) : fallback;
}

void RecipeLine::finish(size_t wordCount) const {
    if (words_.size() > wordCount) fail(fmt::format("unexpected \"{}\"", words_[wordCount]));
    if (!options_.empty()) fail(fmt::format("unknown option \"{}\"", options_.begin()->first));
}

double RecipeLine::toNumber(const std::string& what, const std::string& text, double least, double most) const {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Trailing text, as in 3x, stops the parse short of the end and fails. The range test is
    // negated as a whole so that nan, which compares false with everything, fails too.
    if (error != std::errc() || stop != end || !(value >= least && value <= most)) {
        fail(fmt::format("{} must be a number from {} to {}, not \"{}\"", what, least, most, text));
    }
    return value;
}

}  // namespace bake::sounds
