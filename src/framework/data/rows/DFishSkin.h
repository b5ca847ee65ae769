#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "framework/data/Data.h"
#include "framework/data/SheetGenCommonFunc.h"

/// The skins of one fish. Skin indexes count from 0.
struct DFishSkin : Data {
    static constexpr std::string_view TableName = "DFishSkin";
    /// A skin's conditions as (type, value) in the order the cell writes them: the skins window walks them in turn.
    using Conditions = std::vector<std::pair<int, int>>;

    COLUMN(int, fishid);
    COLUMN(int, haveSkin);
    /// An entry per skin joined by ","; its "condition:value" pairs are joined by "#".
    COLUMN(std::string, unlock);
    /// The season whose pass gives a skin.
    COLUMN(int, howPassCheck);
    /// "skin:text key" entries; a lone entry serves every skin.
    COLUMN(std::string, festivalUnlock);
    COLUMN(float, skinScale);
    COLUMN(std::string, skinPos);
    COLUMN(std::string, skinAngle);
    /// A text key per skin, joined by ":".
    COLUMN(std::string, showName);
    COLUMN(std::string, showDes);

    int getSkinNumber() const;
    /// Nothing when there is no such skin; a type written twice in one skin is a fault of the table.
    std::optional<Conditions> getUnlock(int index) const;
    /// "0" when the skin has no entry.
    std::string getFestivalDes(int index) const;
    Vec3 getSkinPos() const { return SheetGenCommonFunc::GetVector3(skinPos, ','); }
    Vec3 getSkinAngle() const { return SheetGenCommonFunc::GetVector3(skinAngle, ','); }
    std::string getNameToIndex(int index) const { return cellPiece(showName, ':', index); }
    std::string getDesToIndex(int index) const { return cellPiece(showDes, ':', index); }
};
