// Feeds any text to the reader of the identity service's answer. It comes from outside, so whatever arrives must
// read as an answer or as "not an answer", never as a crash or an exception.

#include <cstdint>
#include <string>

#include "services/web/IdRequestResult.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    (void)IdRequestResult::read(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
