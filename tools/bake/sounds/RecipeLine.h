#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/Source.h"

namespace bake::sounds {

/// One line of a recipe or of the instrument kit: words, then `name=value` options.
/// Every accessor checks what it reads and fails with the line's place.
class RecipeLine {
public:
    /// The lines that say something. A word that starts with `#` begins a comment.
    static std::vector<RecipeLine> readAll(const Source& source);

    /// An indented line belongs to the instrument or track above it.
    bool indented() const { return indented_; }
    const Where& where() const { return where_; }
    const std::vector<std::string>& words() const { return words_; }
    const std::string& word(size_t index) const;
    double number(size_t index, double least, double most) const;

    std::string takeText(const std::string& option, const std::string& fallback);
    double take(const std::string& option, double fallback, double least, double most);

    /// Fails on words beyond `wordCount` and on options nobody took.
    void finish(size_t wordCount) const;

    [[noreturn]] void fail(const std::string& reason) const { throw BakeError(where_, reason); }

private:
    double toNumber(const std::string& what, const std::string& text, double least, double most) const;

    Where where_;
    bool indented_ = false;
    std::vector<std::string> words_;
    std::map<std::string, std::string> options_;
};

}  // namespace bake::sounds
