// Feeds any bytes to the packet reader, as the packed text table and as a run of typed reads that the bytes
// themselves choose. A damaged packet must end in a PacketError and nothing else: no crash, no other exception, and
// no memory reserved for a count the data cannot hold.

#include <algorithm>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/localization/DynamicPacket.h"
#include "framework/localization/LanguageTable.h"

namespace {

/// How many typed reads one input may ask for; enough to walk past every kind of value.
constexpr int readsPerInput = 64;

void readOne(DynamicPacket& packet, uint8_t kind) {
    switch (kind % 11) {
        case 0: (void)packet.PackReadData<int32_t>(); break;
        case 1: (void)packet.PackReadData<int64_t>(); break;
        case 2: (void)packet.PackReadData<double>(); break;
        case 3: (void)packet.PackReadData<bool>(); break;
        case 4: (void)packet.PackReadData<char16_t>(); break;
        case 5: (void)packet.PackReadData<DynamicPacket::Decimal>(); break;
        case 6: (void)packet.PackReadData<std::string>(); break;
        case 7: (void)packet.PackReadData<std::vector<int32_t>>(); break;
        case 8: (void)packet.PackReadData<std::vector<std::string>>(); break;
        case 9: (void)packet.PackReadData<std::map<std::string, int32_t>>(); break;
        default: (void)packet.PackReadChars(); break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> bytes(data, size);
    try {
        DataInitHelper::Deserialize(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const PacketError&) {
    }
    // The first bytes pick the reads, the rest is what they read.
    const size_t plan = std::min<size_t>(size, readsPerInput / 4);
    DynamicPacket packet(bytes.subspan(plan));
    try {
        for (size_t step = 0; step < plan * 4; ++step) readOne(packet, uint8_t(bytes[step / 4] >> (2 * (step % 4))));
    } catch (const PacketError&) {
    }
    return 0;
}
