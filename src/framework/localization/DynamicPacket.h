#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "framework/localization/PacketStream.h"

class DynamicPacket;

/// A record that reads and writes its own bytes.
class IDynamicData {
public:
    virtual ~IDynamicData() = default;
    virtual void Deserialize(DynamicPacket& packet) = 0;
    virtual void Serialize(DynamicPacket& packet) const = 0;

    auto operator<=>(const IDynamicData&) const = default;
};

template <class T>
concept PacketRecord = std::derived_from<T, IDynamicData>;

/// Typed little-endian reading and writing of bytes. Failures are PacketErrors. Elements are taken one at a time, so
/// a damaged count runs into the end of the data instead of reserving memory.
///
/// Texts are UTF-8 in the code. Mind that they are read with a 32-bit length but written as UTF-16 with a 16-bit one.
/// A vector is a list and a span an array. Their writes differ only for floats, whose array has a 16-bit count; their
/// reads in what a count of 2^31 or more gives: an empty list, but a failure for an array.
class DynamicPacket : public PacketStream {
public:
    /// A 96-bit integer with a sign and a decimal scale in `flags`.
    struct Decimal {
        uint32_t low = 0, middle = 0, high = 0, flags = 0;
    };

    using PacketStream::PacketStream;

    // Single values and records.

    template <class T>
    requires std::is_arithmetic_v<T>
    void PackRead(T& value) {
        std::array<uint8_t, sizeof(T)> bytes;
        for (uint8_t& byte : bytes) byte = readByte();
        value = std::bit_cast<T>(bytes);
    }
    void PackRead(bool& value) { value = readByte() != 0; }
    void PackRead(char16_t& value);
    void PackRead(Decimal& value);
    void PackRead(std::string& text);
    void PackRead(IDynamicData& record) { record.Deserialize(*this); }

    template <class T>
    T PackReadData() {
        T value{};
        PackRead(value);
        return value;
    }

    template <class T>
    requires std::is_arithmetic_v<T>
    void PackWrite(T value) {
        for (uint8_t byte : std::bit_cast<std::array<uint8_t, sizeof(T)>>(value)) writeByte(byte);
    }
    void PackWrite(char16_t character);
    void PackWrite(const Decimal& value);
    void PackWrite(const IDynamicData& record) { record.Serialize(*this); }

    // Texts and characters. With a `count`, a text is cut or padded with zeros to that many bytes.

    void PackWrite(std::string_view text);
    void PackWrite(std::string_view text, int count);
    void PackAsciiWrite(std::string_view text);
    void PackAsciiWrite(std::string_view text, int count);
    void PackUTF8Write(std::string_view text);

    /// Stops quietly at the end of the data.
    std::u16string PackReadChars(int count);
    std::u16string PackReadChars() { return PackReadChars(PackReadData<uint16_t>()); }
    void PackRead(std::u16string& characters) { characters = PackReadChars(); }
    void PackWrite(std::u16string_view characters);
    void PackWrite(std::u16string_view characters, int count);

    // Arrays. With a `count` from the caller, the data holds none.

    template <class T>
    std::vector<T> PackReadArray(int count) {
        if (count < 0) throw PacketError(PacketError::Kind::Malformed, "an array's count is negative");
        std::vector<T> elements;
        while (count-- > 0) elements.push_back(PackReadData<T>());
        return elements;
    }
    template <class T>
    std::vector<T> PackReadArray() {
        const int32_t count = readCount();
        if (count < 0) throw PacketError(PacketError::Kind::Malformed, "an array counts 2^31 elements or more");
        return PackReadArray<T>(count);
    }
    /// Replaces `array` with the counted array read. Unlike reading into a list, a count of 2^31 or more fails.
    template <class T>
    void PackReadArray(std::vector<T>& array) {
        array = PackReadArray<T>();
    }
    template <class T>
    void PackRead(std::vector<T>& array, int count) {
        array = PackReadArray<T>(count);
    }
    std::vector<uint8_t> PackReadshortBytes() { return PackReadArray<uint8_t>(PackReadData<uint16_t>()); }

    template <class T, size_t Extent>
    void PackWrite(std::span<T, Extent> array) {
        writeCounted<std::conditional_t<std::is_same_v<const T, const float>, uint16_t, uint32_t>>(array);
    }
    /// Integers are padded with zeros up to `count`; too few records are an error.
    template <class T>
    void PackWrite(const std::vector<T>& array, int count) {
        if constexpr (PacketRecord<T>) needElements(array.size(), count);
        for (int index = 0; index < count; ++index) PackWrite(index < std::ssize(array) ? array[index] : T{});
    }

    // Lists and sets. Reading into one empties it first.

    template <class T>
    void PackRead(std::vector<T>& list) {
        readElements(list, readCount(), true);
    }
    template <class T>
    void PackRead(std::unordered_set<T>& set) {
        readElements(set, readCount(), true);
    }
    /// Adds to what the list holds.
    void PackReadListInt32(std::vector<int32_t>& list) { readElements(list, readCount(), false); }
    template <class T>
    std::vector<T> PackReadList() {
        return PackReadData<std::vector<T>>();
    }
    template <class T>
    void PackWrite(const std::vector<T>& list) {
        writeCounted<uint32_t>(list);
    }
    template <class T>
    void PackWrite(const std::unordered_set<T>& set) {
        writeCounted<uint32_t>(set);
    }

    // Maps. Reading into one fails on a repeated key, and empties it first unless it maps texts to texts.

    template <class Map, class Key = typename Map::key_type, class Value = typename Map::mapped_type>
    void PackRead(Map& map) {
        const int count = readCount();
        if constexpr (!(IsText<Key> && IsText<Value>)) map.clear();
        readEntries<Repeats::Fail, PacketRecord<Value> ? TextForm::Short : TextForm::Plain>(map, count);
    }
    template <class Key, class Value>
    std::unordered_map<Key, Value> PackReadDiction() {
        return PackReadData<std::unordered_map<Key, Value>>();
    }
    template <class Key, class Value>
    std::map<Key, Value> PackReadSortedDiction() {
        return PackReadData<std::map<Key, Value>>();
    }
    template <class Map, class Key = typename Map::key_type, class Value = typename Map::mapped_type>
    void PackWrite(const Map& map) {
        constexpr TextForm form = PacketRecord<Value> || sizeof(Key) == 1 ? TextForm::Short : TextForm::Plain;
        PackWrite(static_cast<uint32_t>(map.size()));
        for (const auto& [key, value] : map) {
            writeAs<form>(key);
            writeAs<form>(value);
        }
    }
    void PackWriteDiction(const auto& map) { PackWrite(map); }
    void PackWriteUInt(const auto& map) { PackWrite(map); }

private:
    static_assert(std::endian::native == std::endian::little, "numbers are copied as they lie in memory");

    /// A short text has its UTF-8 length in groups of seven bits.
    enum class TextForm { Plain, Short };
    enum class Repeats { Fail, LastWins };

    template <class T>
    static constexpr bool IsText = std::is_same_v<T, std::string>;

    /// Signed, so 2^31 and more is no elements at all.
    int32_t readCount() { return PackReadData<int32_t>(); }
    std::string readText(int32_t length);
    std::string readShortText();
    void writeShortText(std::string_view text);
    void writeBytes(std::string_view bytes, size_t count);
    void writeWithLength(std::string_view bytes);
    static void needElements(size_t size, int count);

    template <TextForm Form, class T>
    T readAs() {
        if constexpr (Form == TextForm::Short && IsText<T>) return readShortText();
        return PackReadData<T>();
    }
    template <TextForm Form, class T>
    void writeAs(const T& value) {
        if constexpr (Form == TextForm::Short && IsText<T>) return writeShortText(value);
        PackWrite(value);
    }
    template <class Container>
    void readElements(Container& elements, int count, bool emptyFirst) {
        if (emptyFirst) elements.clear();
        for (; count > 0; --count) elements.insert(elements.end(), PackReadData<typename Container::value_type>());
    }
    template <class Count>
    void writeCounted(const auto& elements) {
        PackWrite(static_cast<Count>(elements.size()));
        for (const auto& element : elements) PackWrite(element);
    }
    template <Repeats OnRepeat, TextForm Form, class Map>
    void readEntries(Map& map, int count) {
        for (; count > 0; --count) {
            auto key = readAs<Form, typename Map::key_type>();
            auto value = readAs<Form, typename Map::mapped_type>();
            if (OnRepeat == Repeats::Fail && map.contains(key))
                throw PacketError(PacketError::Kind::Malformed, "a map repeats a key");
            map.insert_or_assign(std::move(key), std::move(value));
        }
    }
    /// Texts to counted arrays of texts; a repeated key fails.
    std::unordered_map<std::string, std::vector<std::string>> readTextArrays() {
        std::unordered_map<std::string, std::vector<std::string>> map;
        for (int count = readCount(); count > 0; --count) {
            auto key = PackReadData<std::string>();
            auto texts = PackReadArray<std::string>();
            if (!map.try_emplace(std::move(key), std::move(texts)).second)
                throw PacketError(PacketError::Kind::Malformed, "a map repeats a key");
        }
        return map;
    }
    template <class Key, class Value, TextForm Form = TextForm::Plain>
    std::unordered_map<Key, Value> readLastWins() {
        std::unordered_map<Key, Value> map;
        readEntries<Repeats::LastWins, Form>(map, readCount());
        return map;
    }

public:
#include "framework/localization/DynamicPacketReads.inc"
};
