#pragma once

#include <vector>

#include "framework/data/Data.h"

/// An avatar and how it is won.
struct DAvatar : Data {
    static constexpr std::string_view TableName = "DAvatar";

    COLUMN(int, propType);
    COLUMN(int, getType);
    COLUMN(int, avatarConsume);
    /// "track,kind,level" for a pass avatar.
    COLUMN(std::string, moreConsume);
    COLUMN(int, howPassCheck);
    COLUMN(int, isTurn);
    COLUMN(int, avatarType);
    COLUMN(int, avatarId);
    /// The look that grants it.
    COLUMN(std::string, forFishSkin);
    COLUMN(std::string, unlockText);

    /// Empty unless the cell holds exactly three numbers.
    std::vector<int> getMoreConsume() const;
};
