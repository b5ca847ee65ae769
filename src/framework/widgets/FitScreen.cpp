/*
 * Scales its node once, at wake, by a blend of the width and height ratios.
 */
#include "framework/widgets/FitScreen.h"

#include <algorithm>

#include "engine/core/Device.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(FitScreen);

void FitScreen::fields(Fields& fields) {
    Component::fields(fields);
    fields("matchWidthOrHeight", matchWidthOrHeight);
    fields("designSize", designSize);
}

void FitScreen::wake() {
    const Vec2 screen(Device::current().screenSize);
    // The larger over the smaller, so the ratio is never below 1.
    const auto ratio = [](float a, float b) { return std::max(a, b) / std::min(a, b); };
    const float wide = ratio(designSize.x, screen.x);
    const float tall = ratio(designSize.y, screen.y);
    // A 1080 by 2400 screen gives 1 and 1.25, blended at 0.5 to 1.125.
    node().setLocalScale(node().localScale() * (wide + (tall - wide) * matchWidthOrHeight));
}
