#pragma once

#include <gmock/gmock.h>

#include <string>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Template.h"

// What the canvas tests share: a default 540 x 960 screen shows the design at half size, so a design point (x, y)
// lands on pixel (270 + x / 2, 480 + y / 2).

MATCHER_P2(IsNear, expected, tolerance, "") {
    for (int i = 0; i < arg.length(); ++i) *result_listener << arg[i] << ' ';
    return glm::distance(arg, expected) <= tolerance;
}

inline auto isColor(float r, float g, float b) {
    return testing::Property(&Color::vec, IsNear(Vec4(r, g, b, 1), 0.03f));
}

inline Node& make(const std::string& xml) {
    return Template::parse(xml).instantiate();
}

/// A canvas holding `inside`, over a black backdrop.
inline Node& makeCanvas(const std::string& inside) {
    return make(
        R"(<Node name="UI" component="Canvas"><Node name="Back" component="Image" anchor="fill" color="#000000"/>)" +
        inside + "</Node>");
}

inline Color pixelAt(const Snapshot& shot, Vec2 design) {
    return shot.at(glm::ivec2(Vec2(270, 480) + design * 0.5f));
}
