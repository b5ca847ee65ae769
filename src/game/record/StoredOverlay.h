#pragma once

#include <string>
#include <string_view>

#include "engine/core/Fault.h"
#include "game/record/StoredJson.h"

/// Lays the members of a JSON object over a record, for tools that set up a player by hand. Unlike the reading of a
/// save it is strict: a member the record does not have, or a value of the wrong kind, is a Fault that names it. A
/// nested record keeps the fields that the object leaves out; a list is replaced whole.
namespace StoredOverlay {

template <class T>
void overlay(const JsonNode& node, T& value, const std::string& path);

struct FindField {
    std::string_view wanted;
    const JsonNode& node;
    const std::string& path;
    bool found = false;

    template <class... Fields>
    void operator()(const char* names, Fields&... fields) {
        StoredJson::Names list(names);
        (take(list.next(), fields), ...);
    }
    template <class Field>
    void take(std::string_view name, Field& field) {
        if (found || name != wanted) return;
        found = true;
        overlay(node, field, path);
    }
};

template <class T>
void overlay(const JsonNode& node, T& value, const std::string& path) {
    const auto wrong = [&](const char* kind) { fail("the record's \"{}\" must be {}", path, kind); };
    if constexpr (std::is_same_v<T, bool>) {
        const auto flag = node.flag();
        if (!flag) wrong("true or false");
        value = *flag;
    } else if constexpr (std::is_integral_v<T>) {
        using Limits = std::numeric_limits<T>;
        const auto number = node.integer(Limits::min(), Limits::max());
        if (!number) wrong("a whole number in range");
        value = static_cast<T>(*number);
    } else if constexpr (std::is_floating_point_v<T>) {
        const auto number = node.real();
        if (!number) wrong("a number");
        value = *number;
    } else if constexpr (std::is_same_v<T, std::string>) {
        auto text = node.text();
        if (!text) wrong("a text");
        value = std::move(*text);
    } else if constexpr (StoredJson::IsOptional<T>::value) {
        if (node.isNull()) {
            value.reset();
        } else {
            overlay(node, value.emplace(), path);
        }
    } else if constexpr (StoredJson::IsVector<T>::value || StoredJson::IsEntryList<T>::value) {
        if (!node.isArray()) wrong("a list");
        T list;
        int index = 0;
        node.forEachElement([&](const JsonNode& element) {
            typename T::value_type entry{};
            overlay(element, entry, fmt::format("{}[{}]", path, index++));
            if constexpr (StoredJson::IsVector<T>::value) {
                list.push_back(std::move(entry));
            } else {
                list.findOrAdd(std::move(entry));
            }
        });
        value = std::move(list);
    } else {
        static_assert(StoredJson::Record<T>);
        if (!node.isObject()) wrong("an object");
        node.forEachMember([&](std::string_view name, const JsonNode& member) {
            const std::string memberPath = path.empty() ? std::string(name) : fmt::format("{}.{}", path, name);
            FindField find{name, member, memberPath};
            value.visitFields(find);
            if (!find.found) fail("the record has no \"{}\"", memberPath);
        });
    }
}

}  // namespace StoredOverlay
