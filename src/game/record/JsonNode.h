#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

/// A read-only view of one value of a parsed JSON text. The document it belongs to lives as long as any view of it.
/// Each reading answers nothing when the value is of another kind, or a number out of the asked range.
class JsonNode {
public:
    /// Nothing when the text is not valid JSON.
    static std::optional<JsonNode> parse(std::string_view text);

    bool isObject() const;
    bool isArray() const;
    bool isNull() const;
    /// Nothing when this is no object or has no such member.
    std::optional<JsonNode> member(std::string_view name) const;
    /// Each member of an object, in the text's order; nothing for anything else.
    void forEachMember(const std::function<void(std::string_view name, const JsonNode&)>& visit) const;
    /// Each element of an array, in order; nothing for anything else.
    void forEachElement(const std::function<void(const JsonNode&)>& visit) const;

    std::optional<bool> flag() const;
    std::optional<std::int64_t> integer(std::int64_t low, std::int64_t high) const;
    std::optional<float> real() const;
    std::optional<std::string> text() const;

private:
    struct Document;
    JsonNode(std::shared_ptr<const Document> document, const void* value)
        : document_(std::move(document)), value_(value) {}

    std::shared_ptr<const Document> document_;
    const void* value_;
};
