/*
 * Unpacks a native call into a typed one, returning false for another method, a wrong argument
 * count or a status that is no 32-bit integer.
 */
#include "services/cloud/CloudListener.h"

bool CloudListener::invoke(const std::string& method, const NativeArgs& args) {
    if (method != "OnSignIn") return false;
    const auto* status = args.size() == 2 ? std::get_if<std::int32_t>(&args[0]) : nullptr;
    const auto* token = args.size() == 2 ? std::get_if<std::string>(&args[1]) : nullptr;
    if (!status) return false;
    // A token of another kind does not stop the report; the status goes on with empty text.
    if (listener_) listener_->OnSignIn(*status, token ? *token : std::string());
    return true;
}
