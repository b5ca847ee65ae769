/*
 * Draws a new length on each call, between the two numbers of `Time`.
 */
#include "framework/data/rows/DMainSpeed.h"

#include "engine/core/Random.h"
#include "framework/data/SheetGenCommonFunc.h"

float DMainSpeed::getTime() const {
    const Vec2 span = SheetGenCommonFunc::GetVector2(Time, ',');
    return Random::range(span.x, span.y);
}
