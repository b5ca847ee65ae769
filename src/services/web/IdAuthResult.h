#pragma once

#include <string>

#include "services/web/IdCardInfo.h"

/// The identity service's verdict on a name and a number. A field that is missing or of another type reads as
/// absent: empty texts, and no match.
struct IdAuthResult {
    std::string realName;
    std::string idCard;
    /// The name and the number belong together.
    bool isOk = false;
    IdCardInfo cardInfo;
};
