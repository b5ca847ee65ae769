/*
 * Holds the packet format to hand-written bytes in both directions: what a write puts down, which
 * error kind damaged input raises, and how a packet behaves over a stream that outlives it. The
 * cases sit in tables of an action and its expected result, and failureOf turns a thrown
 * PacketError into a value to compare. The last test hands packed rows to the language table
 * loader and then looks texts up, so it rests on the same length-prefixed layout.
 */
#include "framework/localization/DynamicPacket.h"

#include <gmock/gmock.h>

#include <sstream>

#include "framework/localization/LanguageTable.h"

namespace {

using Bytes = std::vector<uint8_t>;
using Action = std::function<void(DynamicPacket&)>;
using enum PacketError::Kind;
using testing::ElementsAre;

// Both directions use a 16-bit number, so a map of these can be written and read back. The default
// of 7 makes an untouched value visible as the bytes 7, 0.
struct Score : IDynamicData {
    void Deserialize(DynamicPacket& packet) override { points = packet.PackReadInt16(); }
    void Serialize(DynamicPacket& packet) const override { packet.PackWrite(points); }

    int16_t points = 7;
};

// The packet is taken by value, so a case cannot disturb the next one's position or data. No throw
// gives nullopt, which differs from every kind, and an exception of another type escapes and fails
// the test.
std::optional<PacketError::Kind> failureOf(const Action& action, DynamicPacket packet) {
    try {
        action(packet);
    } catch (const PacketError& error) {
        return error.kind;
    }
    return std::nullopt;
}

TEST(DynamicPacketTest, WritesEachFormByteForByte) {
    using P = DynamicPacket&;
    const std::vector<float> floats{1};
    // The length in front does not count the same thing everywhere: the first case counts 6 bytes
    // for three UTF-16 units, while u"é" counts 1 character for two UTF-8 bytes. A length given as
    // second argument drops the count and pads with zeros. A span gets a two-byte count and a
    // vector a four-byte one. Seeking past the end leaves a gap that is filled with zeros.
    const std::pair<Action, Bytes> cases[] = {
        {[](P p) { p.PackWrite("a😀"); }, {6, 0, 'a', 0, 0x3D, 0xD8, 0x00, 0xDE}},
        {[](P p) { p.PackWrite("a", 4); }, {'a', 0, 0, 0}},
        {[](P p) { p.PackAsciiWrite("aé"); }, {2, 0, 'a', '?'}},
        {[](P p) { p.PackUTF8Write("é"); }, {2, 0, 0xC3, 0xA9}},
        {[](P p) { p.PackWrite(u"é"); }, {1, 0, 0xC3, 0xA9}},
        {[](P p) { p.PackWrite(std::vector<int16_t>{1}, 2); }, {1, 0, 0, 0}},
        {[&](P p) { p.PackWrite(std::span(floats)); }, {1, 0, 0, 0, 0x80, 0x3F}},
        {[&](P p) { p.PackWrite(floats); }, {1, 0, 0, 0, 0, 0, 0x80, 0x3F}},
        {[](P p) {
             p.PackWrite(std::unordered_map<uint8_t, std::string>{{9, "a"}});
         },
         {1, 0, 0, 0, 9, 1, 'a'}},
        {[](P p) {
             // Here the key has a one-byte length, and the value writes itself through Serialize.
             p.PackWrite(std::map<std::string, Score>{{"a", {}}});
         },
         {1, 0, 0, 0, 1, 'a', 7, 0}},
        {[](P p) { p.Seek(2, SeekOrigin::End), p.PackWrite(true); }, {0, 0, 1}},
    };
    for (const auto& [write, bytes] : cases) {
        DynamicPacket packet;
        write(packet);
        EXPECT_EQ(packet.ToArray(), bytes);
    }
}

TEST(DynamicPacketTest, DamagedDataFailsWithoutReservingForIt) {
    using P = DynamicPacket&;
    // A count of 2, then key 1 with value 5 and key 1 with value 6, each key taking two bytes and
    // each value one.
    const Bytes repeatedKey{2, 0, 0, 0, 1, 0, 5, 1, 0, 6};
    // The bytes 255, 255, 255, 127 claim a length of 2147483647, which must end as EndOfData and
    // not as a huge allocation. With a last byte of 128 or more the length is negative, which is
    // Malformed.
    const std::tuple<Bytes, Action, PacketError::Kind> cases[] = {
        {{1, 2, 3}, [](P p) { p.PackReadInt32(); }, EndOfData},
        {{255, 255, 255, 127, 'a'}, [](P p) { p.PackReadString(); }, EndOfData},
        {{255, 255, 255, 127}, [](P p) { p.PackReadLongs(); }, EndOfData},
        {{255, 255, 255, 255}, [](P p) { p.PackReadString(); }, Malformed},
        {{0, 0, 0, 128}, [](P p) { p.PackReadInts(); }, Malformed},
        {{0, 0, 0, 128},
         [](P p) {
             std::vector<Score> scores(1);
             p.PackReadArray(scores);
         },
         Malformed},
        {{1, 0, 0, 0, 1, 0, 0, 0, 'a', 0, 0, 0, 128}, [](P p) { p.PackReadDictionStringStrings(); }, Malformed},
        {{1, 0, 0, 0, 1, 255, 255, 255, 255, 255}, [](P p) { p.PackReadDictionByteString(); }, Malformed},
        {Bytes(16, 1), [](P p) { p.PackReadDecimal(); }, Malformed},
        {repeatedKey, [](P p) { p.PackReadSortedDictionUInt16SByte(); }, Malformed},
        {{}, [](P p) { p.Seek(-1, SeekOrigin::Current); }, Usage},
        {{}, [](P p) { p.PackWrite(std::vector<Score>(1), 2); }, Usage},
    };
    for (const auto& [bytes, read, kind] : cases)
        EXPECT_EQ(failureOf(read, DynamicPacket(bytes)), kind) << testing::PrintToString(bytes);

    // The plain dictionary lets the last value of a repeated key win, where the sorted one in the
    // table above refuses the same bytes.
    EXPECT_THAT(DynamicPacket(repeatedKey).PackReadDictionUInt16SByte(), ElementsAre(testing::Pair(1, 6)));
    // The list reader takes a negative count as an empty list, although PackReadInts fails on
    // these very bytes.
    EXPECT_THAT(DynamicPacket(Bytes{0, 0, 0, 128}).PackReadListInt32(), testing::IsEmpty());
    EXPECT_THAT(
        DynamicPacket(Bytes{1, 0, 0, 0, 1, 0, 0, 0, 'a', 1, 0, 0, 0, 1, 0, 0, 0, 'b'}).PackReadDictionStringStrings(),
        ElementsAre(testing::Pair("a", ElementsAre("b"))));
    // The cut-off sequence 0xE2 0x82 becomes a single replacement character, and the stray 0xFF
    // becomes another.
    EXPECT_EQ(DynamicPacket(Bytes{4, 0, 0, 0, 0xE2, 0x82, 'a', 0xFF}).PackReadString(), "\uFFFDa\uFFFD");
    // Five characters are asked for and two are there, so the short result comes back without an
    // error.
    EXPECT_TRUE(DynamicPacket(Bytes{'a', 0xC3, 0xA9}).PackReadChars(5) == u"aé");
}

TEST(DynamicPacketTest, WorksOverAStreamTheCallerKeeps) {
    std::stringstream file;
    // The packet is a temporary, so the later read works only if the bytes are already in the
    // stream when it dies.
    DynamicPacket(file).PackWrite(std::map<int32_t, Score>{{4, {}}});
    // Passing the stream as an istream picks the reading form of the packet, on which a write is a
    // Usage error.
    std::istream& reader = file;
    EXPECT_EQ(DynamicPacket(reader).PackReadDictionInt32<Score>().at(4).points, 7);
    EXPECT_EQ(failureOf([](DynamicPacket& p) { p.PackWrite(1); }, DynamicPacket(reader)), Usage);
    EXPECT_EQ(failureOf([](DynamicPacket& p) { p.ToArray(); }, DynamicPacket(file)), Usage);
}

// Twelve texts make a row: the key is at index 0, English at 3 and German at 9. The length fits
// only in the lowest of its four bytes, so texts must stay under 256 bytes.
std::string packedRow(const std::string& key, const std::string& english, const std::string& german) {
    std::string bytes;
    for (const std::string& text : std::vector<std::string>{key, "", "", english, "", "", "", "", "", german, "", ""})
        bytes += std::string{static_cast<char>(text.size()), 0, 0, 0} + text;
    return bytes;
}

TEST(LanguageTableTest, TheLastWholeRowOfAKeyWinsAndEnglishFillsItsGaps) {
    const std::string bytes = std::string{4, 0, 0, 0} + packedRow("fish", "Fish", "Fisch") +
                              packedRow("sea", "Sea", "Meer") + packedRow("sea", "Ocean", "") +
                              packedRow("fish", "Cut", "");
    // Losing the last byte damages the fourth row and throws, but the three whole rows before it
    // stay in the table. Had the fourth been taken, the Italian lookup below would give "Cut".
    EXPECT_THROW(DataInitHelper::Deserialize(bytes.substr(0, bytes.size() - 1)), PacketError);

    const LanguageTable& table = LanguageTable::Ins();
    EXPECT_EQ(table.text("fish", "German"), "Fisch");
    EXPECT_EQ(table.text("fish", "Italian"), "Fish");
    // The later row replaces the earlier one as a whole, so "Meer" is gone and the empty German
    // cell falls back to "Ocean".
    EXPECT_EQ(table.text("sea", "German"), "Ocean");
    EXPECT_EQ(table.text("sky", "German"), "");
}

}  // namespace
