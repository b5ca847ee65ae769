/*
 * Builds the text by appending, with one flag deciding the commas. Values, names and opening
 * brackets first go through separate, which writes a comma if something precedes them at the same
 * level. Opening brackets and name then clear the flag, and closing brackets set it, so
 * {"a":1,"b":2} gets its comma from the second name.
 */
#include "game/record/JsonWriter.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

void JsonWriter::separate() {
    if (needsComma_) text_ += ',';
    needsComma_ = true;
}

void JsonWriter::beginObject() {
    separate();
    text_ += '{';
    needsComma_ = false;
}

void JsonWriter::endObject() {
    text_ += '}';
    needsComma_ = true;
}

void JsonWriter::beginArray() {
    separate();
    text_ += '[';
    needsComma_ = false;
}

void JsonWriter::endArray() {
    text_ += ']';
    needsComma_ = true;
}

void JsonWriter::name(std::string_view member) {
    value(member);
    text_ += ':';
    needsComma_ = false;
}

void JsonWriter::value(bool flag) {
    separate();
    text_ += flag ? "true" : "false";
}

void JsonWriter::nullValue() {
    separate();
    text_ += "null";
}

void JsonWriter::value(std::int64_t number) {
    separate();
    fmt::format_to(std::back_inserter(text_), "{}", number);
}

void JsonWriter::value(float number) {
    separate();
    // JSON has no infinity or NaN; a record never holds one on purpose, and 0 reads back where a text would not.
    if (!std::isfinite(number)) number = 0;
    fmt::format_to(std::back_inserter(text_), "{}", number);
}

void JsonWriter::value(std::string_view text) {
    separate();
    // Printable ASCII with no quote or backslash needs no escaping, so it skips building a JSON
    // value.
    const bool plain = std::all_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0x20 && byte < 0x80 && c != '"' && c != '\\';
    });
    if (plain) {
        text_ += '"';
        text_ += text;
        text_ += '"';
        return;
    }
    // Without the replace handler, dump throws on invalid UTF-8; valid non-ASCII text stays
    // unescaped.
    text_ += nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
