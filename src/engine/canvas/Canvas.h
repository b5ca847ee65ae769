#pragma once

#include <optional>
#include <vector>

#include "engine/canvas/CanvasContext.h"
#include "engine/render/Overlay.h"
#include "engine/scene/Component.h"

class Camera;
class SpriteBatch;

/// The root of an interface. It keeps its node in front of an orthographic camera and as large as the window, in units
/// of the 1080 x 1920 design, and draws the graphics below it after the world: by order, then parents before children
/// and earlier siblings before later ones. In a wide window it is a portrait column in the middle.
class Canvas : public Component, public Overlay {
public:
    static constexpr Vec2 designSize{1080, 1920};
    /// The widest the canvas grows in a wide window, in design units; beyond that the sides stay empty.
    static constexpr float widestDesign = 1440;
    /// The camera that a canvas without one of its own shares: the design's height spans twice this in the world.
    static constexpr float cameraHalfHeight = 5;
    static constexpr Vec3 cameraPosition{0, 15.5f, 0};
    /// How far in front of its camera a canvas stands.
    static constexpr float cameraDistance = 10;

    struct Entry {
        Node* node;
        CanvasContext context;
    };

    void fields(Fields& fields) override;

    /// Null when there is none. Unset, it is the shared interface camera, made when the first canvas needs it.
    Camera* camera() const;
    /// From 0 (the width is the design's) to 1 (the height is). Unset, the whole design always fits. In a window wider
    /// than the design both come to the same, so that the whole height still shows.
    void setMatch(std::optional<float> widthOrHeight);
    std::optional<float> match() const { return match_; }
    int order() const { return order_; }
    void setOrder(int order) { order_ = order; }
    /// Screen pixels to one design unit.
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

    const Camera* overlayCamera() const override { return camera(); }
    void drawOverlay(SpriteBatch& batch) override;

protected:
    void onEnable() override;
    void onDisable() override;
    void onFocus(bool focused) override;

private:
    static void joinFrame();
    static void fitAll();
    void fitToScreen();
    /// What the window shows, in world units.
    Rect view() const;
    /// Those of the canvases seen through `camera`, or of all when it is null.
    static std::vector<Entry> entriesSeenBy(const Camera* camera);
    void collect(Node& node, CanvasContext context, std::vector<Entry>& entries) const;
    static void drawAll(const Camera& camera, SpriteBatch& batch);

    Handle<Camera> camera_;
    std::optional<float> match_;
    int order_ = 0;
};
