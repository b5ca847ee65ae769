#pragma once

#include "framework/data/Data.h"
#include "framework/data/SheetGenCommonFunc.h"

/// A bot's character: how strong, quick and alert it is, what it does and what it wears.
struct DBehavior : Data {
    static constexpr std::string_view TableName = "DBehavior";

    /// Added to maximum life and to the bite.
    COLUMN(int, HPcontrol);
    COLUMN(int, Atkcontrol);
    COLUMN(float, moveSpeed);
    /// The square of how far the bot senses at scale 1.
    COLUMN(float, field);
    COLUMN(int, aiTeam);
    /// DAction ids joined by ":", the most urgent first.
    COLUMN(std::string, control);
    /// "chance:special fish ids".
    COLUMN(std::string, specialSkin);
    /// "chance:fish:skin#skin", or "0".
    COLUMN(std::string, fishSkin);
    COLUMN(int, harpoonLvl);
    COLUMN(int, harpoonExp);
    COLUMN(int, harpoonId);
    /// "slot:DAdorn ids" entries joined by ";", or "0".
    COLUMN(std::string, fishAdorn);

    std::vector<int> getAiControl() const { return SheetGenCommonFunc::GetListInt(control, ':'); }
    int getSpecialProbability() const { return parseInt(cellPiece(specialSkin, ':', 0)); }
    /// One of the listed special fish, at random.
    int getSpecialId() const;
};
