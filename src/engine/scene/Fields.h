#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/Strings.h"
#include "engine/scene/Node.h"

class Template;

/// Originals to their copies, during a clone.
using CloneMap = std::unordered_map<const Object*, Object*>;

// How an attribute's text becomes a value; `node` is where references start. A wrong text throws a Fault. Another type
// becomes a field by declaring its own overload beside itself, and an enum by declaring its names in order:
//     inline const char* fieldNames(Align) { return "left center right"; }
void parseField(bool& value, std::string_view text, Node& node);
void parseField(int& value, std::string_view text, Node& node);
void parseField(float& value, std::string_view text, Node& node);
void parseField(std::string& value, std::string_view text, Node& node);
/// One number stands for all the components of a vector.
void parseField(Vec2& value, std::string_view text, Node& node);
void parseField(Vec3& value, std::string_view text, Node& node);
void parseField(Vec4& value, std::string_view text, Node& node);
void parseField(Color& value, std::string_view text, Node& node);
void parseField(const Template*& value, std::string_view text, Node& node);

int indexOfFieldName(std::string_view names, std::string_view text);
/// A list's entries, with each "Path/*" replaced by the paths of that node's children.
std::vector<std::string> listEntries(std::string_view text, Node& node);

template <class Enum>
requires std::is_enum_v<Enum>
void parseField(Enum& value, std::string_view text, Node&) {
    if constexpr (requires { fieldNames(value); }) {
        value = static_cast<Enum>(indexOfFieldName(fieldNames(value), text));
    } else {
        value = static_cast<Enum>(parseInt(text));
    }
}

template <class T>
void parseField(Handle<T>& value, std::string_view text, Node& node) {
    if (text.empty()) {
        value = nullptr;
    } else if constexpr (std::is_same_v<T, Node>) {
        value = node.child(text);
    } else {
        value = node.child<T>(text);
    }
}

template <class T>
void parseField(std::optional<T>& value, std::string_view text, Node& node) {
    value.reset();
    if (!text.empty()) parseField(value.emplace(), text, node);
}

template <class T>
void parseField(std::vector<T>& values, std::string_view text, Node& node) {
    values.clear();
    for (const std::string& entry : listEntries(text, node)) parseField(values.emplace_back(), entry, node);
}

template <class T>
void remapField(T&, const CloneMap&) {}

template <class T>
void remapField(Handle<T>& value, const CloneMap& copies) {
    const auto copy = copies.find(value.get());
    if (copy != copies.end()) value = static_cast<T*>(copy->second);
}

template <class T>
void remapField(std::vector<T>& values, const CloneMap& copies) {
    for (T& value : values) remapField(value, copies);
}

/// The fields of one component, as it lists them in Component::fields.
class Fields {
public:
    explicit Fields(Component& component) : node_(component.node()) { component.fields(*this); }

    template <class T>
    void operator()(const char* name, T& value) {
        entries_.push_back({name, &value, parseAs<T>, copyAs<T>});
    }

    /// Throws a Fault for an unknown name or a wrong text.
    void set(std::string_view name, std::string_view text) const;
    /// From a component of the same class.
    void copyFrom(const Fields& original, const CloneMap& copies) const;

private:
    struct Entry {
        const char* name;
        void* value;
        void (*parse)(void* value, std::string_view text, Node& node);
        void (*copy)(void* to, const void* from, const CloneMap& copies);
    };

    template <class T>
    static void parseAs(void* value, std::string_view text, Node& node) {
        parseField(*static_cast<T*>(value), text, node);
    }

    template <class T>
    static void copyAs(void* to, const void* from, const CloneMap& copies) {
        remapField(*static_cast<T*>(to) = *static_cast<const T*>(from), copies);
    }

    Node& node_;
    std::vector<Entry> entries_;
};
