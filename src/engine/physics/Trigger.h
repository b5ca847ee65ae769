#pragma once

#include "engine/scene/Component.h"

class Trigger;

/// For a component that wants to hear what the triggers of its own node touch. Contacts are reported after each fixed
/// step, in the order the triggers were switched on, to both sides and only while both are running.
class ContactListener {
public:
    /// In the first step of a touch. Switching a trigger off forgets its touches.
    virtual void onTriggerEnter(Trigger& /*other*/) {}
    /// In every step of a touch, the first included.
    virtual void onTriggerStay(Trigger& /*other*/) {}

protected:
    ~ContactListener() = default;
};

/// A shape that reports overlaps and stops nothing. It follows its node's placement and scale.
class Trigger : public Component {
public:
    /// Every point within `radius` of the line from `a` to `b`, in the world.
    struct Shape {
        Vec3 a;
        Vec3 b;
        float radius;

        bool touches(const Shape& other) const;
    };

    void fields(Fields& fields) override;

    Vec3 center() const { return center_; }
    void setCenter(Vec3 center) { center_ = center; }
    float radius() const { return radius_; }
    void setRadius(float radius) { radius_ = radius; }
    /// The node's.
    const std::string& tag() const { return node().tag(); }

    virtual Shape shape() const = 0;

protected:
    void onEnable() override;

private:
    friend class Contacts;

    Vec3 center_{0};
    float radius_ = 0.5f;
    /// New at every switching on.
    unsigned serial_ = 0;
};

class SphereTrigger : public Trigger {
public:
    Shape shape() const override;
};

/// Lies along the local z axis; the height includes both round ends.
class CapsuleTrigger : public Trigger {
public:
    void fields(Fields& fields) override;

    float height() const { return height_; }
    void setHeight(float height) { height_ = height; }

    Shape shape() const override;

private:
    float height_ = 1;
};
