#pragma once

#include "framework/data/Data.h"

/// An avatar frame and how it is won.
struct DFrame : Data {
    static constexpr std::string_view TableName = "DFrame";

    COLUMN(int, propType);
    COLUMN(int, getType);
    COLUMN(int, avatarConsume);
    COLUMN(int, howPassCheck);
    COLUMN(int, isTurn);
    COLUMN(int, frameId);
    COLUMN(int, festivalLimit);
    COLUMN(int, festivalId);
    COLUMN(std::string, unlockText);
};
