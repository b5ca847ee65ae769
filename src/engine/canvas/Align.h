#pragma once

#include "engine/core/Math.h"

/// One of the nine places in a rectangle.
enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
inline const char* fieldNames(Align) {
    return "top-left top top-right left center right bottom-left bottom bottom-right";
}

/// The share of the spare room that goes to the left of the content and above it.
inline Vec2 spareRoomBefore(Align align) {
    const int place = static_cast<int>(align);
    return Vec2(place % 3, place / 3) * 0.5f;
}

/// Which sides of a node follow its content.
enum class Fit { None, Width, Height, Both };
inline const char* fieldNames(Fit) {
    return "none width height both";
}

inline glm::bvec2 fittedAxes(Fit fit) {
    return {fit == Fit::Width || fit == Fit::Both, fit == Fit::Height || fit == Fit::Both};
}
