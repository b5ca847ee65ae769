#pragma once

#include <vector>

#include "engine/canvas/CanvasContext.h"
#include "engine/scene/Component.h"

class Camera;

/// The root of an interface. It keeps its node in front of an orthographic camera and as large as the window, in units
/// of the 1080 x 1920 design, and draws the graphics below it after the world: by order, then parents before children
/// and earlier siblings before later ones. In a wide window it is a portrait column in the middle.
class Canvas : public Component {
public:
    static constexpr Vec2 designSize{1080, 1920};

    struct Entry {
        Node* node;
        CanvasContext context;
    };

    void fields(Fields& fields) override;

    /// Null when there is none.
    Camera* camera() const;
    /// From 0 (the width is the design's) to 1 (the height is). Unset, the whole design always fits.
    void setMatch(std::optional<float> widthOrHeight);
    std::optional<float> match() const { return match_; }
    float pixelsPerUnit() const;

    // These work for any node below a canvas, the canvas's own too, and throw a Fault for others.
    static Canvas& of(const Node& node);
    static Vec2 screenToLocal(const Node& node, Vec2 screenPoint);
    static Vec2 localToScreen(const Node& node, Vec2 localPoint = Vec2(0));
    static bool contains(const Node& node, Vec2 screenPoint);
    /// The upright box around a node's rectangle, in world units.
    static Rect worldBounds(const Node& node);

    Vec3 screenToWorld(Vec2 screenPoint) const;
    Vec2 worldToScreen(Vec3 worldPoint) const;

    /// The active nodes with components, of every running canvas, from back to front.
    static std::vector<Entry> entries();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void fitToScreen();
    /// What the window shows, in world units.
    Rect view() const;
    static void drawAll();

    Handle<Camera> camera_;
    std::optional<float> match_;
    int order_ = 0;
};
