#pragma once

#include <climits>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Log.h"
#include "game/record/EntryList.h"
#include "game/record/JsonNode.h"
#include "game/record/JsonWriter.h"

/// The JSON of the stored records: an object a record, a member a field under its own name in field order, lists as
/// arrays, and null for an optional field that holds nothing. Reading takes each field from its member; a member that
/// is absent or of another kind leaves the field at its zero value (0, false, empty, a record of zeros, nothing), not
/// at the value a new record starts with, and members the record does not know are ignored.
namespace StoredJson {

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsEntryList : std::false_type {};
template <class T>
struct IsEntryList<EntryList<T>> : std::true_type {};

/// The names of a STORED_FIELDS list, one at a time.
class Names {
public:
    explicit Names(const char* names) : rest_(names) {}
    std::string_view next() {
        const auto comma = rest_.find(',');
        std::string_view name = rest_.substr(0, comma);
        rest_ = comma == std::string_view::npos ? std::string_view() : rest_.substr(comma + 1);
        while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
        while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
        return name;
    }

private:
    std::string_view rest_;
};

struct Probe {
    template <class... Fields>
    void operator()(const char*, Fields&...) {}
};

template <class T>
concept Record = requires(T& record, Probe& probe) {
    record.visitFields(probe);
};

template <class T>
void write(JsonWriter& out, const T& value);
/// `name` is the member's, for the log.
template <class T>
void read(const JsonNode& node, T& value, std::string_view name = {});
template <class T>
void zero(T& value);

struct WriteFields {
    JsonWriter& out;
    template <class... Fields>
    void operator()(const char* names, const Fields&... fields) {
        Names list(names);
        ((out.name(list.next()), write(out, fields)), ...);
    }
};

struct ReadFields {
    const JsonNode& node;
    template <class... Fields>
    void operator()(const char* names, Fields&... fields) {
        Names list(names);
        (readMember(list.next(), fields), ...);
    }
    template <class T>
    void readMember(std::string_view name, T& field) {
        if (const auto member = node.member(name)) {
            read(*member, field, name);
        } else {
            zero(field);
        }
    }
};

struct ZeroFields {
    template <class... Fields>
    void operator()(const char*, Fields&... fields) {
        (zero(fields), ...);
    }
};

template <class T>
void write(JsonWriter& out, const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        out.value(value);
    } else if constexpr (std::is_integral_v<T>) {
        out.value(static_cast<std::int64_t>(value));
    } else if constexpr (std::is_floating_point_v<T>) {
        out.value(static_cast<float>(value));
    } else if constexpr (std::is_same_v<T, std::string>) {
        out.value(std::string_view(value));
    } else if constexpr (IsOptional<T>::value) {
        value ? write(out, *value) : out.nullValue();
    } else if constexpr (IsVector<T>::value || IsEntryList<T>::value) {
        out.beginArray();
        for (const auto& element : value) write(out, static_cast<const typename T::value_type&>(element));
        out.endArray();
    } else {
        static_assert(Record<T>, "a stored field must be a number, a flag, a text, a list or a record");
        out.beginObject();
        WriteFields visit{out};
        value.visitFields(visit);
        out.endObject();
    }
}

template <class T>
void read(const JsonNode& node, T& value, [[maybe_unused]] std::string_view name) {
    if constexpr (std::is_same_v<T, bool>) {
        value = node.flag().value_or(false);
    } else if constexpr (std::is_integral_v<T>) {
        using Limits = std::numeric_limits<T>;
        value = static_cast<T>(node.integer(Limits::min(), Limits::max()).value_or(0));
    } else if constexpr (std::is_floating_point_v<T>) {
        value = node.real().value_or(0);
    } else if constexpr (std::is_same_v<T, std::string>) {
        value = node.text().value_or(std::string());
    } else if constexpr (IsOptional<T>::value) {
        if (node.isNull()) {
            value.reset();
        } else {
            read(node, value.emplace(), name);
        }
    } else if constexpr (IsVector<T>::value) {
        value.clear();
        node.forEachElement([&](const JsonNode& element) {
            typename T::value_type entry{};
            read(element, entry);
            value.push_back(std::move(entry));
        });
    } else if constexpr (IsEntryList<T>::value) {
        // A key that repeats keeps its first entry, as nothing we write repeats one; what is dropped is said once a
        // key, for whoever looks into a damaged save.
        value = T();
        std::map<typename T::Key, int> dropped;
        node.forEachElement([&](const JsonNode& element) {
            typename T::value_type entry{};
            read(element, entry);
            if (value.find(entry.lookupKey())) {
                ++dropped[entry.lookupKey()];
            } else {
                value.findOrAdd(std::move(entry));
            }
        });
        for (const auto& [key, count] : dropped) {
            Log::info("the stored list \"{}\" repeats the key \"{}\"; its first entry is kept and {} more dropped",
                      name, key, count);
        }
    } else {
        static_assert(Record<T>);
        ReadFields visit{node};
        value.visitFields(visit);
    }
}

template <class T>
void zero(T& value) {
    if constexpr (IsOptional<T>::value) {
        value.reset();
    } else if constexpr (Record<T>) {
        ZeroFields visit;
        value.visitFields(visit);
    } else {
        value = T();
    }
}

/// One line, no spaces.
template <class T>
std::string toJson(const T& record) {
    JsonWriter out;
    write(out, record);
    return out.take();
}

/// Nothing unless the text is a JSON object.
template <class T>
std::unique_ptr<T> fromJson(std::string_view text) {
    const auto root = JsonNode::parse(text);
    if (!root || !root->isObject()) return nullptr;
    auto record = std::make_unique<T>();
    read(*root, *record);
    return record;
}

}  // namespace StoredJson
