#pragma once

#include "framework/data/Data.h"

/// A special fish: one that is won instead of merged.
struct DSkin : Data {
    static constexpr std::string_view TableName = "DSkin";

    /// Text keys of the name and the description.
    COLUMN(std::string, name);
    COLUMN(std::string, synthesisText);
    /// The fish id, 0 or below.
    COLUMN(int, preId);
    /// "bound:need" entries: the experience each collection level below the bound takes.
    COLUMN(std::string, levelExp);
    /// "level:experience cap".
    COLUMN(std::string, maxLevel);
    /// "level:type:content" entries.
    COLUMN(std::string, levelReward);
    /// "level:amount": below that level every match gives this much experience.
    COLUMN(std::string, fishExp);
    /// 1 when only SVIP may use the fish.
    COLUMN(int, isTerm);
    /// 1 when the fish lights pass effects in place of level effects.
    COLUMN(int, isPasseffect);
};
