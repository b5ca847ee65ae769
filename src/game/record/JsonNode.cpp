/*
 * Wraps a parsed nlohmann::json document, keeping the library's type out of the header. A
 * successful parse gives the root view; views reached from it through member and the two forEach
 * walks share ownership of the same document and point at values inside it. Each reader checks the
 * value's kind before converting, so a mismatch gives an empty answer instead of the library's
 * type exception.
 */
#include "game/record/JsonNode.h"

#include <nlohmann/json.hpp>

using Json = nlohmann::json;

// The JSON value's destructor only frees memory, whatever the checker fears of it.
struct JsonNode::Document {  // NOLINT(bugprone-exception-escape)
    Json root;
};

namespace {

// The header holds the value as a const void*; the pointers put there all come from a Json, which
// is what makes this cast back valid.
const Json& json(const void* value) {
    return *static_cast<const Json*>(value);
}

}  // namespace

std::optional<JsonNode> JsonNode::parse(std::string_view text) {
    auto document = std::make_shared<Document>();
    // With exceptions switched off, bad text yields a discarded value, which the next line turns
    // into nothing.
    document->root = Json::parse(text, nullptr, false);
    if (document->root.is_discarded()) return std::nullopt;
    // Taken before the move below, which may empty `document` first; the Json itself stays where
    // it is on the heap.
    const Json* root = &document->root;
    return JsonNode(std::move(document), root);
}

bool JsonNode::isObject() const {
    return json(value_).is_object();
}

bool JsonNode::isArray() const {
    return json(value_).is_array();
}

bool JsonNode::isNull() const {
    return json(value_).is_null();
}

std::optional<JsonNode> JsonNode::member(std::string_view name) const {
    const Json& object = json(value_);
    if (!object.is_object()) return std::nullopt;
    const auto found = object.find(name);
    if (found == object.end()) return std::nullopt;
    return JsonNode(document_, &*found);
}

void JsonNode::forEachMember(const std::function<void(std::string_view name, const JsonNode&)>& visit) const {
    const Json& object = json(value_);
    if (!object.is_object()) return;
    for (const auto& [name, member] : object.items()) visit(name, JsonNode(document_, &member));
}

void JsonNode::forEachElement(const std::function<void(const JsonNode&)>& visit) const {
    const Json& array = json(value_);
    if (!array.is_array()) return;
    for (const Json& element : array) visit(JsonNode(document_, &element));
}

std::optional<bool> JsonNode::flag() const {
    const Json& value = json(value_);
    if (!value.is_boolean()) return std::nullopt;
    return value.get<bool>();
}

std::optional<std::int64_t> JsonNode::integer(std::int64_t low, std::int64_t high) const {
    const Json& value = json(value_);
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        // A whole number without a minus sign parses as unsigned. Comparing before the cast keeps
        // it from wrapping: with `high` at 2147483647, 3000000000 gives nothing.
        if (number > static_cast<std::uint64_t>(high)) return std::nullopt;
        return static_cast<std::int64_t>(number);
    }
    if (!value.is_number_integer()) return std::nullopt;
    const auto number = value.get<std::int64_t>();
    if (number < low || number > high) return std::nullopt;
    return number;
}

std::optional<float> JsonNode::real() const {
    const Json& value = json(value_);
    if (!value.is_number()) return std::nullopt;
    return value.get<float>();
}

std::optional<std::string> JsonNode::text() const {
    const Json& value = json(value_);
    if (!value.is_string()) return std::nullopt;
    return value.get<std::string>();
}
