#pragma once

#include <cstdint>
#include <iosfwd>
#include <span>
#include <stdexcept>
#include <vector>

/// Why a packet could not be read or written.
class PacketError : public std::runtime_error {
public:
    enum class Kind { EndOfData, Malformed, Usage };

    PacketError(Kind kind, const std::string& reason) : std::runtime_error(reason), kind(kind) {}

    Kind kind;
};

enum class SeekOrigin { Begin, Current, End };

/// The bytes under a DynamicPacket: a growing buffer of its own, or a stream that the caller keeps open.
/// Reads and writes share one position.
class PacketStream {
public:
    PacketStream() = default;
    explicit PacketStream(std::span<const uint8_t> bytes) : memory_(bytes.begin(), bytes.end()) {}
    PacketStream(std::span<const uint8_t> bytes, size_t offset, size_t count);
    explicit PacketStream(std::iostream& file);
    explicit PacketStream(std::istream& reader) : reader_(&reader) {}

    // These four need the buffer.
    std::span<uint8_t> PackGetBuffer();
    int32_t PackGetLength() const;
    /// May go past the end; a write there fills the gap with zeros.
    void Seek(int64_t offset, SeekOrigin origin);
    std::vector<uint8_t> ToArray() const;

protected:
    uint8_t readByte();
    void writeByte(uint8_t byte);
    bool atEnd() const;

private:
    void needBuffer() const;

    std::ostream* writer_ = nullptr;
    std::istream* reader_ = nullptr;
    std::vector<uint8_t> memory_;
    size_t position_ = 0;
};
