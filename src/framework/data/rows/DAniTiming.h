/*
 * Holds the capsule cells of one fish as text and numbers, and parses the body's centre on
 * request.
 */
#pragma once

#include "framework/data/Data.h"
#include "framework/data/SheetGenCommonFunc.h"

/// A fish's collision capsules: the body, and the mouth at each level.
struct DAniTiming : Data {
    static constexpr std::string_view TableName = "DAniTiming";

    COLUMN(int, fishId);
    /// "x,y,z:radius:height".
    COLUMN(std::string, levelInfo_1);
    COLUMN(std::string, levelInfo_2);
    COLUMN(std::string, levelInfo_3);
    COLUMN(std::string, levelInfo_4);
    COLUMN(std::string, levelInfo_5);
    COLUMN(std::string, levelInfo_6);
    COLUMN(std::string, levelInfo_7);
    COLUMN(std::string, levelInfo_8);
    COLUMN(std::string, levelInfo_9);
    // The body's capsule is spread over three columns, "x,y,z" here and then radius and height,
    // while a mouth cell packs all three into one text.
    COLUMN(std::string, colliderCenter);
    COLUMN(float, colliderRadius);
    COLUMN(float, colliderHeight);

    Vec3 getColliderCenter() const { return SheetGenCommonFunc::GetVector3(colliderCenter, ','); }
};
