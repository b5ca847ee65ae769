#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Writes compact JSON into one text, token by token. The caller keeps the nesting right; commas are its own affair.
class JsonWriter {
public:
    void beginObject();
    void endObject();
    void beginArray();
    void endArray();
    /// The name of the next member of an object.
    void name(std::string_view member);

    void value(bool flag);
    void value(std::int64_t number);
    /// The shortest form that reads back to the same float.
    void value(float number);
    /// Escaped; bytes that are not UTF-8 become the replacement character, so the text always reads back.
    void value(std::string_view text);
    void nullValue();

    const std::string& text() const { return text_; }
    std::string take() { return std::move(text_); }

private:
    void separate();

    std::string text_;
    bool needsComma_ = false;
};
