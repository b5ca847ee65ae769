#pragma once

#include <optional>

#include "engine/render/Listed.h"
#include "engine/scene/Component.h"

struct Ray {
    Vec3 origin;
    Vec3 direction;

    Vec3 at(float distance) const { return origin + direction * distance; }
};

/// Looks along its node's +z. Every running camera draws, in `order`: first the world, then its overlays. On a screen
/// narrower than 9:16 it shows more above and below rather than less to the sides.
class Camera : public Component, public Listed<Camera> {
public:
    /// Things fade into `color` between these two depths; its alpha is how far they fade.
    struct Haze {
        Color color = Color::clear();
        Vec2 range{30, 90};
    };

    /// The running camera tagged "MainCamera" that was enabled last, or null.
    static Camera* main();

    void fields(Fields& fields) override;

    /// Vertical, in degrees.
    float fieldOfView() const { return fieldOfView_; }
    /// Half the height seen; 0 makes it a perspective camera.
    float orthographicSize() const { return orthographicSize_; }
    void setOrthographicSize(float halfHeight) { orthographicSize_ = halfHeight; }
    bool isOrthographic() const { return orthographicSize_ > 0; }
    int order() const { return order_; }
    void setOrder(int order) { order_ = order; }
    const std::optional<Color>& clearColor() const { return clearColor_; }
    const Haze& haze() const { return haze_; }
    void setHaze(Haze haze) { haze_ = haze; }
    float nearPlane() const { return near_; }
    float farPlane() const { return far_; }
    /// The width over the height of what it draws into; the screen's unless set, as a picture's camera does.
    std::optional<float> aspect() const { return aspect_; }
    void setAspect(std::optional<float> aspect) { aspect_ = aspect; }
    /// Off for a camera that is only there for its overlays.
    bool drawsWorld() const { return drawsWorld_; }
    void setDrawsWorld(bool draws) { drawsWorld_ = draws; }

    /// Half the width and height seen at this depth.
    Vec2 halfExtent(float depth = 1) const;
    /// Where it is drawn from, without scale.
    Mat4 placement() const;
    Mat4 view() const;
    Mat4 projection() const;
    Mat4 viewProjection() const { return projection() * view(); }

    /// Pixels from the bottom left; z is the depth in front of the camera.
    Vec3 worldToScreen(Vec3 point) const;
    Vec3 screenToWorld(Vec3 point) const;
    /// As `worldToScreen`, but from 0 to 1 across the screen.
    Vec3 worldToViewport(Vec3 point) const;
    Ray screenToRay(Vec2 point) const;

protected:
    void onEnable() override { joinList(); }
    void onDisable() override { leaveList(); }

private:
    float fieldOfView_ = 60;
    float orthographicSize_ = 0;
    float near_ = 0.5f;
    float far_ = 300;
    int order_ = 0;
    std::optional<Color> clearColor_;
    Haze haze_;
    bool drawsWorld_ = true;
    std::optional<float> aspect_;
};
