#pragma once

#include "framework/data/Data.h"

/// An adornment.
struct DAdorn : Data {
    static constexpr std::string_view TableName = "DAdorn";

    COLUMN(int, systemType);
    /// The slot: 1 headdress, 2 pendant, 3 trail, 4 nest, 5 background.
    COLUMN(int, type);
    /// Its number within the slot.
    COLUMN(int, toDataId);
    COLUMN(int, unlockType);
    COLUMN(int, cost);
    /// Text keys.
    COLUMN(std::string, name);
    COLUMN(std::string, des);
    COLUMN(int, icon);
    /// The looks that may not wear it, or "0".
    COLUMN(std::string, fishlimit, "0");
    COLUMN(int, festivalLimit);
    COLUMN(int, howPassCheck);
};
