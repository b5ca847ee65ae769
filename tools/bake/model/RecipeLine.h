#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bake/Source.h"

namespace bake {

/// One line of a model recipe: `word value value key=value key=1,2,3`. Lines indented under it are its children, and
/// `//` starts a comment. Every accessor throws a BakeError naming the line when the text is not what it asks for.
class RecipeLine {
public:
    /// The file as one wordless line whose children are the unindented lines.
    static RecipeLine parse(std::string_view text, const std::string& file);
    static RecipeLine read(const Source& source) { return parse(source.read(), source.label); }

    const std::string& word() const { return word_; }
    const Where& where() const { return where_; }
    const std::vector<RecipeLine>& children() const { return children_; }
    /// A copy of this line with other children, such as a recipe with some of its lines swapped for a skin's.
    RecipeLine withChildren(std::vector<RecipeLine> children) const;

    /// The values without a key.
    size_t valueCount() const { return values_.size(); }
    const std::string& value(size_t index) const;

    bool has(std::string_view key) const;
    std::string text(std::string_view key, std::string fallback = {}) const;
    float number(std::string_view key, float fallback) const;
    glm::vec2 vec2(std::string_view key, glm::vec2 fallback) const;
    glm::vec3 vec3(std::string_view key, glm::vec3 fallback) const;
    glm::vec4 colour(std::string_view key, glm::vec4 fallback) const;
    /// A count within the given bounds.
    int whole(std::string_view key, int fallback, int least, int most) const;

    float toNumber(std::string_view text) const;
    /// Numbers joined by commas.
    std::vector<float> toNumbers(std::string_view text) const;
    /// One number stands for all components.
    glm::vec2 toVec2(std::string_view text) const;
    glm::vec3 toVec3(std::string_view text) const;
    /// `#rrggbb` or `#rrggbbaa`.
    glm::vec4 toColour(std::string_view text) const;

    /// Fails on a key, here or in a child, that nothing has asked for: it can only be a slip of the pen.
    void rejectUnreadKeys() const;

    [[noreturn]] void fail(const std::string& reason) const;

private:
    struct Option {
        std::string key;
        std::string value;
        /// Shared, so that reading a copy of the line counts too.
        std::shared_ptr<bool> read = std::make_shared<bool>(false);
    };

    void addToken(const std::string& token);
    const std::string* find(std::string_view key) const;

    Where where_;
    std::string word_;
    std::vector<std::string> values_;
    std::vector<Option> options_;
    std::vector<RecipeLine> children_;
};

}  // namespace bake
