/*
 * Turns the local settings of a trigger into a world shape and tests two such shapes for overlap.
 * A sphere is a capsule whose ends coincide, so one test serves both. Switching on adds the
 * trigger to Contacts, which drops it by itself once it stops running.
 */
#include "engine/physics/Trigger.h"

#include "engine/physics/Contacts.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(SphereTrigger);
REGISTER_COMPONENT(CapsuleTrigger);

namespace {

/// How far along `line` from its start the point nearest to `offset` lies, from 0 to 1.
float nearestFraction(Vec3 line, Vec3 offset) {
    const float lengthSquared = sqrLength(line);
    // A sphere's line has no length, so its start is the nearest point.
    return lengthSquared > 0 ? clamp01(glm::dot(line, offset) / lengthSquared) : 0;
}

float axisScale(const Mat4& matrix, int axis) {
    return glm::length(Vec3(matrix[axis]));
}

}  // namespace

bool Trigger::Shape::touches(const Shape& other) const {
    const Vec3 mine = b - a;
    const Vec3 theirs = other.b - other.a;
    const Vec3 between = other.a - a;
    // Start from where the two endless lines come nearest, then pull each end back onto its segment.
    const Vec3 normal = glm::cross(mine, theirs);
    const float skew = sqrLength(normal);
    // Parallel lines and spheres have no single nearest place, so the search starts at `a`. The
    // next two lines then correct the guess, first on the other segment and then on this one.
    const float guess = skew > 1e-10f ? clamp01(glm::dot(glm::cross(between, theirs), normal) / skew) : 0;
    const Vec3 onTheirs = other.a + theirs * nearestFraction(theirs, mine * guess - between);
    const Vec3 onMine = a + mine * nearestFraction(mine, onTheirs - a);
    const float reach = radius + other.radius;
    return sqrDistance(onMine, onTheirs) <= reach * reach;
}

void Trigger::fields(Fields& fields) {
    Component::fields(fields);
    fields("center", center_);
    fields("radius", radius_);
}

void Trigger::onEnable() {
    Contacts::add(*this);
}

Trigger::Shape SphereTrigger::shape() const {
    const Mat4& matrix = node().worldMatrix();
    const Vec3 middle = node().toWorld(center());
    return {middle, middle, radius() * std::max({axisScale(matrix, 0), axisScale(matrix, 1), axisScale(matrix, 2)})};
}

void CapsuleTrigger::fields(Fields& fields) {
    Trigger::fields(fields);
    fields("height", height_);
}

Trigger::Shape CapsuleTrigger::shape() const {
    const Mat4& matrix = node().worldMatrix();
    const Vec3 middle = node().toWorld(center());
    // The round ends are part of the height: height 3 and radius 0.5 leave 1 to each side of the
    // middle, doubled by a z scale of 2. A height below twice the radius gives a sphere.
    const Vec3 half = Vec3(matrix[2]) * std::max(0.f, height_ / 2 - radius());
    return {middle - half, middle + half, radius() * std::max(axisScale(matrix, 0), axisScale(matrix, 1))};
}
