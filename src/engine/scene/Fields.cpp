/*
 * Turns text into field values and copies fields between components. `Fields::set` finds an entry
 * by name and calls the parser stored with it, which leads to a `parseField` overload here, in the
 * header or beside the field's type. `copyFrom` uses the copy function stored in the same entry.
 */
#include "engine/scene/Fields.h"

#include "engine/scene/Template.h"

namespace {

template <class Vector>
Vector parseVector(std::string_view text) {
    const auto numbers = split(text, ',');
    // One number fills every axis: "2" makes a Vec3 of (2, 2, 2), while "1,2" fails for it, being
    // neither one number nor three.
    if (numbers.size() == 1) return Vector(parseFloat(text));
    if (static_cast<int>(numbers.size()) != Vector::length()) fail("\"{}\" is not {} numbers", text, Vector::length());
    Vector vector;
    for (int axis = 0; axis < Vector::length(); ++axis) vector[axis] = parseFloat(numbers[axis]);
    return vector;
}

}  // namespace

void parseField(bool& value, std::string_view text, Node&) {
    // "true" and "1" stand at the odd positions 1 and 3; a word outside the list fails.
    value = indexOfFieldName("false true 0 1", text) % 2 == 1;
}

void parseField(int& value, std::string_view text, Node&) {
    value = parseInt(text);
}

void parseField(float& value, std::string_view text, Node&) {
    value = parseFloat(text);
}

void parseField(std::string& value, std::string_view text, Node&) {
    value = text;
}

void parseField(Vec2& value, std::string_view text, Node&) {
    value = parseVector<Vec2>(text);
}

void parseField(Vec3& value, std::string_view text, Node&) {
    value = parseVector<Vec3>(text);
}

void parseField(Vec4& value, std::string_view text, Node&) {
    value = parseVector<Vec4>(text);
}

void parseField(Color& value, std::string_view text, Node&) {
    const auto color = Color::parse(text);
    if (!color) fail("\"{}\" is not a colour", text);
    value = *color;
}

void parseField(const Template*& value, std::string_view text, Node&) {
    value = text.empty() ? nullptr : &Template::require(std::string(text));
}

int indexOfFieldName(std::string_view names, std::string_view text) {
    const auto list = words(names);
    const auto found = std::ranges::find(list, text);
    if (found == list.end()) fail("\"{}\" is not one of: {}", text, names);
    return static_cast<int>(found - list.begin());
}

std::vector<std::string> listEntries(std::string_view text, Node& node) {
    std::vector<std::string> entries;
    for (std::string& word : words(text)) {
        if (word != "*" && !word.ends_with("/*")) {
            entries.push_back(std::move(word));
            continue;
        }
        word.pop_back();
        for (int index = 0; index < node.child(word).childCount(); ++index) {
            entries.push_back(fmt::format("{}#{}", word, index));
        }
    }
    return entries;
}

void Fields::set(std::string_view name, std::string_view text) const {
    const auto entry = std::ranges::find_if(entries_, [&](const Entry& candidate) { return name == candidate.name; });
    if (entry == entries_.end()) throw Fault("there is no such field");
    entry->parse(entry->value, text, node_);
}

void Fields::copyFrom(const Fields& original, const CloneMap& copies) const {
    // Entries are paired by position, not by name, so both components must list the same fields in
    // the same order. Handles to objects found in `copies` are redirected to their copies; others
    // keep their target.
    for (size_t index = 0; index < entries_.size(); ++index) {
        entries_[index].copy(entries_[index].value, original.entries_.at(index).value, copies);
    }
}
