/*
 * Reads and writes single bytes either in an owned buffer or on a caller's stream. A set reader_
 * marks the stream mode, in which needBuffer refuses the operations that work on the buffer.
 */
#include "framework/localization/PacketStream.h"

#include <iostream>

using enum PacketError::Kind;

PacketStream::PacketStream(std::span<const uint8_t> bytes, size_t offset, size_t count) {
    // Subtracting after the offset check cannot wrap, as offset plus count could. With 10 bytes
    // and offset 4, a count of 6 fits and 7 throws.
    if (offset > bytes.size() || count > bytes.size() - offset)
        throw PacketError(Usage, "the range is outside the bytes");
    memory_.assign(bytes.begin() + offset, bytes.begin() + offset + count);
}

PacketStream::PacketStream(std::iostream& file) : writer_(&file), reader_(&file) {}

std::span<uint8_t> PacketStream::PackGetBuffer() {
    needBuffer();
    return memory_;
}

int32_t PacketStream::PackGetLength() const {
    needBuffer();
    return static_cast<int32_t>(memory_.size());
}

void PacketStream::Seek(int64_t offset, SeekOrigin origin) {
    needBuffer();
    if (origin == SeekOrigin::Current) offset += static_cast<int64_t>(position_);
    if (origin == SeekOrigin::End) offset += std::ssize(memory_);
    if (offset < 0) throw PacketError(Usage, "cannot seek before the start of a packet");
    position_ = offset;
}

std::vector<uint8_t> PacketStream::ToArray() const {
    needBuffer();
    return memory_;
}

bool PacketStream::atEnd() const {
    // sgetc peeks at the stream's next byte without consuming it, so readByte can test for the end
    // first.
    return reader_ ? reader_->rdbuf()->sgetc() == std::istream::traits_type::eof() : position_ >= memory_.size();
}

uint8_t PacketStream::readByte() {
    if (atEnd()) throw PacketError(EndOfData, "the packet ends too early");
    return reader_ ? reader_->get() : memory_[position_++];
}

void PacketStream::writeByte(uint8_t byte) {
    if (reader_) {
        // A packet made from an istream alone has no writer_, so writing to it throws.
        if (!writer_ || !writer_->put(static_cast<char>(byte)))
            throw PacketError(Usage, "this packet cannot be written");
        return;
    }
    // After a seek to 5 in a buffer of 3 bytes, this grows it to 6 and leaves bytes 3 and 4 zero.
    // Inside the buffer the old byte is overwritten.
    if (position_ >= memory_.size()) memory_.resize(position_ + 1);
    memory_[position_++] = byte;
}

void PacketStream::needBuffer() const {
    if (reader_) throw PacketError(Usage, "this packet has no buffer");
}
