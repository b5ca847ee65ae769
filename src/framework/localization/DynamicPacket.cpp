/*
 * Converts characters and texts between packet bytes and strings, next to the other reads and
 * writes that need no template. Incoming text is gathered byte by byte, then recode takes it apart
 * with takeCharacter and rebuilds it, so broken sequences become U+FFFD. Outgoing text goes
 * through recode with a UTF-16 or ASCII appender, except UTF-8 and short texts, whose bytes are
 * written as they are.
 */
#include "framework/localization/DynamicPacket.h"

using enum PacketError::Kind;

namespace {

constexpr char32_t Replacement = 0xFFFD;
constexpr char32_t FirstBeyondBasicPlane = 0x10000;

bool isSurrogate(char32_t point) {
    return point >= 0xD800 && point <= 0xDFFF;
}

/// 0 when the byte starts no character.
size_t sequenceLength(uint8_t lead) {
    // 0x80 to 0xBF only continue a character, 0xC0 and 0xC1 could start only overlong forms, and
    // 0xF5 upwards lies beyond U+10FFFF.
    return lead < 0x80 ? 1 : lead < 0xC2 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 0;
}

/// Takes one character off the front; a broken sequence gives the replacement character.
char32_t takeCharacter(std::string_view& bytes) {
    const uint8_t lead = bytes.front();
    const size_t length = sequenceLength(lead);
    bytes.remove_prefix(1);
    if (length < 2) return length == 1 ? lead : Replacement;

    // The second byte's range rules out overlong forms, surrogates and points beyond the last plane.
    uint8_t low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    uint8_t high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    // Drops the length marks from the lead: the mask is 0x1F, 0x0F or 0x07 for two, three or four
    // bytes.
    char32_t point = lead & (0x7F >> length);
    for (size_t taken = 1; taken < length; ++taken, low = 0x80, high = 0xBF) {
        const uint8_t byte = bytes.empty() ? 0 : bytes.front();
        // The offending byte stays in place and is decoded next: E4 41 gives the replacement
        // character, then 'A'. Running out of bytes counts as 0, which is below every range.
        if (byte < low || byte > high) return Replacement;
        point = point << 6 | (byte & 0x3F);
        bytes.remove_prefix(1);
    }
    return point;
}

void appendUtf8(std::string& bytes, char32_t point) {
    constexpr uint8_t LeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
    int following = point < 0x80 ? 0 : point < 0x800 ? 1 : point < FirstBeyondBasicPlane ? 2 : 3;
    // U+20AC has two following bytes: the lead is E0 | 2 = E2, then come 82 and AC.
    bytes += static_cast<char>(LeadMarks[following] | point >> 6 * following);
    while (following-- > 0) bytes += static_cast<char>(0x80 | (point >> 6 * following & 0x3F));
}

void appendUtf16(std::string& bytes, char32_t point) {
    if (point >= FirstBeyondBasicPlane) {
        // U+1F600 splits into D83D and DE00; both lie in the basic plane, so the recursion goes
        // one level deep.
        appendUtf16(bytes, 0xD800 + ((point - FirstBeyondBasicPlane) >> 10));
        point = 0xDC00 + (point & 0x3FF);
    }
    bytes += {static_cast<char>(point), static_cast<char>(point >> 8)};
}

void appendAscii(std::string& bytes, char32_t point) {
    bytes += point < 0x80 ? static_cast<char>(point) : '?';
}

std::string recode(std::string_view utf8, void (*append)(std::string&, char32_t)) {
    std::string bytes;
    while (!utf8.empty()) append(bytes, takeCharacter(utf8));
    return bytes;
}

}  // namespace

void DynamicPacket::PackRead(char16_t& value) {
    std::string bytes(1, static_cast<char>(readByte()));
    while (bytes.size() < sequenceLength(bytes.front())) bytes += static_cast<char>(readByte());
    std::string_view rest = bytes;
    const char32_t point = takeCharacter(rest);
    if (point >= FirstBeyondBasicPlane) throw PacketError(Malformed, "a character lies beyond the basic plane");
    value = static_cast<char16_t>(point);
}

void DynamicPacket::PackRead(Decimal& value) {
    constexpr uint32_t SignAndScaleBits = 0x80FF0000;
    constexpr uint32_t LargestScale = 28;
    // Braces fix the evaluation order from left to right, so the words are read as low, middle,
    // high, flags.
    const Decimal read{PackReadUInt32(), PackReadUInt32(), PackReadUInt32(), PackReadUInt32()};
    if ((read.flags & ~SignAndScaleBits) != 0 || (read.flags >> 16 & 0xFF) > LargestScale)
        throw PacketError(Malformed, "a decimal has impossible flags");
    // Assigned only after the check, so a failed read leaves the caller's value alone.
    value = read;
}

void DynamicPacket::PackRead(std::string& text) {
    text = readText(readCount());
}

std::u16string DynamicPacket::PackReadChars(int count) {
    std::u16string characters;
    try {
        for (; count > 0; --count) characters += PackReadChar();
    } catch (const PacketError& error) {
        // Characters read so far are kept; a malformed one still fails the call.
        if (error.kind != EndOfData) throw;
    }
    return characters;
}

std::string DynamicPacket::readText(int32_t length) {
    if (length < 0) throw PacketError(Malformed, "a text's length is negative");
    std::string bytes;
    for (; length > 0; --length) bytes += static_cast<char>(readByte());
    return recode(bytes, appendUtf8);
}

std::string DynamicPacket::readShortText() {
    uint64_t length = 0;
    // Seven bits a group, lowest first: AC 02 gives 44 + (2 << 7) = 300. Five groups can hold 35
    // bits, hence the 64-bit length and the limit check.
    for (int shift = 0; shift < 5 * 7; shift += 7) {
        const uint8_t group = readByte();
        length |= uint64_t{group & 0x7Fu} << shift;
        if (group < 0x80 && length <= INT32_MAX) return readText(static_cast<int32_t>(length));
        if (group < 0x80) break;
    }
    throw PacketError(Malformed, "a text's length is too large");
}

void DynamicPacket::PackWrite(char16_t character) {
    // Surrogates have no valid UTF-8 form, so a pair cannot be sent as two characters.
    if (isSurrogate(character)) throw PacketError(Usage, "half a surrogate pair cannot be written");
    std::string bytes;
    appendUtf8(bytes, character);
    writeBytes(bytes, bytes.size());
}

void DynamicPacket::PackWrite(const Decimal& value) {
    for (uint32_t word : {value.low, value.middle, value.high, value.flags}) PackWrite(word);
}

void DynamicPacket::PackWrite(std::string_view text) {
    writeWithLength(recode(text, appendUtf16));
}

void DynamicPacket::PackWrite(std::string_view text, int count) {
    // The count is in bytes, not characters: "ab" with 6 gives 61 00 62 00 00 00. A negative count
    // writes nothing instead of turning into a huge size_t.
    writeBytes(recode(text, appendUtf16), std::max(count, 0));
}

void DynamicPacket::PackAsciiWrite(std::string_view text) {
    writeWithLength(recode(text, appendAscii));
}

void DynamicPacket::PackAsciiWrite(std::string_view text, int count) {
    writeBytes(recode(text, appendAscii), std::max(count, 0));
}

void DynamicPacket::PackUTF8Write(std::string_view text) {
    writeWithLength(text);
}

void DynamicPacket::PackWrite(std::u16string_view characters) {
    writeCounted<uint16_t>(characters);
}

void DynamicPacket::PackWrite(std::u16string_view characters, int count) {
    // Checked before the first write, so a refused call adds no bytes.
    needElements(characters.size(), count);
    for (char16_t character : characters.substr(0, count)) PackWrite(character);
}

void DynamicPacket::writeShortText(std::string_view text) {
    size_t length = text.size();
    // 300 goes out as AC 02, the form readShortText takes apart.
    for (; length >= 0x80; length >>= 7) writeByte(length | 0x80);
    writeByte(length);
    writeBytes(text, text.size());
}

void DynamicPacket::writeBytes(std::string_view bytes, size_t count) {
    for (size_t index = 0; index < count; ++index) writeByte(index < bytes.size() ? bytes[index] : 0);
}

void DynamicPacket::writeWithLength(std::string_view bytes) {
    PackWrite(static_cast<uint16_t>(bytes.size()));
    writeBytes(bytes, bytes.size());
}

void DynamicPacket::needElements(size_t size, int count) {
    if (count < 0 || static_cast<size_t>(count) > size)
        throw PacketError(Usage, "there are fewer elements than asked for");
}
