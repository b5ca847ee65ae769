#pragma once

#include "framework/data/Data.h"

/// A reward or unlock pop-up.
struct DPopup : Data {
    static constexpr std::string_view TableName = "DPopup";

    /// Text keys.
    COLUMN(std::string, title);
    COLUMN(std::string, describe);
    COLUMN(std::string, increment);
    /// Its buttons joined by ",": "kind:label key", "4:gem price", and "0" for skip.
    COLUMN(std::string, Button);
    COLUMN(int, titleID);
    COLUMN(int, popupIcon);
    COLUMN(int, type);
};
