#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

class Camera;
class Canvas;

/// Geometry and small conversions that know nothing of fish.
class Utils {
public:
    /// Up to `num` points in the disc of radius `r` around `sp` (in x and z, or x and y with `isXY`), none closer
    /// than `minDis` to another. It gives up after 3 x `num` tries, so there may be fewer. One point is `sp` itself.
    static std::vector<Vec3> getRandomPointOnCircle(Vec3 sp, float r, int num, float minDis, bool isXY = false);

    /// Turns a fish towards its heading: (0, a, 180 - a), with a the angle from world forward, negative to the left.
    static Vec3 GetVectorAngle(Vec3 vec);
    static Vec3 GetVectorAngle(Vec3 sp, Vec3 ep);

    /// At most four characters: 5 gives "5.00", 12.34 "12.3", 123.4 "123".
    static std::string retainNumber(float number);

    static std::int64_t GetCurrentTimeUnix();

    /// A world point projected by the main scene camera, as a point of `canvas`.
    static Vec3 worldPointToUiPoint(Vec3 world, const Canvas& canvas, const Camera* cam);
    /// A screen point as a point of `canvas` through `cam`; without one, the point is taken as a place in the world,
    /// such as an element's own position. z is 0.
    static Vec3 screenPointToCanvasPoint(Vec3 uiWorld, const Canvas& canvas, const Camera* cam);
    /// Whether an interface element lies under a screen point.
    static bool IsClickUIObject(Vec2 screenPoint);
};
