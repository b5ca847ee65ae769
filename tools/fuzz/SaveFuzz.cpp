// Feeds any text to the save reader, as a stored setting and as the JSON inside one. Whatever a damaged save holds,
// the reader must answer "no record" or a record, never crash or throw; and a record it gives must survive its own
// save and load unchanged, or a player who opens a damaged save once would lose more at the next start.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "game/record/DataStorageHelper.h"
#include "game/record/UDData.h"
#include "game/record/UserAdorn.h"
#include "game/record/UserReward.h"

namespace {

/// Any 32 bytes will do: the fuzzer's texts are not encrypted, and the point is the path behind the key check.
constexpr std::string_view fuzzKey = "0123456789abcdef0123456789abcdef";

template <class Record>
void readAndRoundTrip(std::string_view text) {
    const auto record = StoredJson::fromJson<Record>(text);
    if (!record) return;
    const std::string saved = StoredJson::toJson(*record);
    const auto again = StoredJson::fromJson<Record>(saved);
    if (!again || StoredJson::toJson(*again) != saved) {
        Log::report("a record read from a damaged save did not survive its own save and load");
        std::abort();
    }
    // The same record, encrypted as the game stores it, must read back too.
    const auto stored =
        DataStorageHelper::DecryptData<Record>(DataStorageHelper::EncryptionData(fuzzKey, *record), fuzzKey);
    if (!stored || StoredJson::toJson(*stored) != saved) {
        Log::report("an encrypted record did not read back");
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Log::setEnabled(false);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    readAndRoundTrip<UDData>(text);
    readAndRoundTrip<UserAdorn::UdAdorn>(text);
    readAndRoundTrip<UserReward::UdReward>(text);
    // As a stored setting: Base64, then the cipher's padding, then the JSON.
    (void)DataStorageHelper::DecryptData<UDData>(text, fuzzKey);
    return 0;
}
