/*
 * Answers small questions about positions, headings, time and text without keeping state between
 * calls. Positions on an interface go through two steps: a world point is first projected to the
 * screen by the main camera, then turned into the canvas's local coordinates. The heading and
 * number helpers work from their arguments alone.
 */
#include "framework/core/Utils.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Pointer.h"
#include "engine/core/Random.h"
#include "engine/core/WallClock.h"
#include "engine/render/Camera.h"

std::vector<Vec3> Utils::getRandomPointOnCircle(Vec3 sp, float r, int num, float minDis, bool isXY) {
    if (num <= 1) return {sp};
    std::vector<Vec3> points;
    const float leastSquared = minDis * minDis;
    // Rejected tries count as well, so spacing too wide for the disc cannot loop for ever: 5
    // points get at most 15 tries.
    for (int attempt = 0; attempt < 3 * num && std::ssize(points) < num; ++attempt) {
        const Vec2 inDisc = Random::insideUnitCircle() * r;
        const Vec3 point = sp + (isXY ? Vec3(inDisc.x, inDisc.y, 0) : Vec3(inDisc.x, 0, inDisc.y));
        const auto tooClose = [&](Vec3 other) { return sqrDistance(point, other) < leastSquared; };
        if (std::ranges::none_of(points, tooClose)) points.push_back(point);
    }
    return points;
}

Vec3 Utils::GetVectorAngle(Vec3 vec) {
    const Vec3 direction = normalized(vec);
    // A zero heading gives angle 0. The clamp keeps a rounding error just past 1 from making acos
    // return NaN.
    float angle = direction == Vec3(0) ? 0 : glm::degrees(std::acos(std::clamp(direction.z, -1.f, 1.f)));
    // acos cannot tell left from right, so the sign comes from x: (-1, 0, 0) gives -90 and the
    // result (0, -90, 270).
    if (vec.x < 0) angle = -angle;
    return {0, angle, 180 - angle};
}

Vec3 Utils::GetVectorAngle(Vec3 sp, Vec3 ep) {
    return GetVectorAngle(flat(ep - sp));
}

std::string Utils::retainNumber(float number) {
    constexpr size_t Characters = 4;
    // Rounding comes before the cut: 9.999 becomes "10.00" and then "10.0", while 123.4 is cut to
    // "123." and loses its point below.
    std::string text = fmt::format("{:.2f}", number).substr(0, Characters);
    if (text.ends_with('.')) text.pop_back();
    return text;
}

std::int64_t Utils::GetCurrentTimeUnix() {
    return WallClock::unixSeconds();
}

Vec3 Utils::worldPointToUiPoint(Vec3 world, const Canvas& canvas, const Camera* cam) {
    const Camera* scene = Camera::main();
    // Without a main camera the world point is passed on unprojected.
    return screenPointToCanvasPoint(scene ? scene->worldToScreen(world) : world, canvas, cam);
}

Vec3 Utils::screenPointToCanvasPoint(Vec3 uiWorld, const Canvas& canvas, const Camera* cam) {
    // A canvas is seen through its own camera, so a camera given only says that this is a point on the screen.
    const Node& plane = canvas.node();
    const Vec2 local = cam ? Canvas::screenToLocal(plane, Vec2(uiWorld)) : Vec2(plane.toLocal(uiWorld));
    return {local, 0};
}

bool Utils::IsClickUIObject(Vec2 screenPoint) {
    return Pointer::hitTest(screenPoint) != nullptr;
}
