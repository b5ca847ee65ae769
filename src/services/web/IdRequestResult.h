#pragma once

#include <optional>
#include <string>

#include "services/web/IdAuthResult.h"

/// The identity service's whole answer. It is read leniently, since it comes from outside: a field of the wrong
/// type counts as absent, so a strange answer is a failed check and never an exception.
struct IdRequestResult {
    /// 0 when the service handled the request; none when the answer had no whole number there.
    std::optional<int> errorCode;
    IdAuthResult result;

    /// None when the body is not a JSON object at all.
    static std::optional<IdRequestResult> read(const std::string& body);
};
