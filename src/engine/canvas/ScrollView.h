#pragma once

#include "engine/canvas/PointerHandlers.h"
#include "engine/scene/Component.h"

/// Moves its `content` inside the content's parent, the viewport, by drag, inertia and wheel. Content smaller than the
/// viewport rests where its pivot says. It does not clip: give the viewport a ClipMask.
class ScrollView : public Component, public DragHandler, public WheelHandler {
public:
    /// With the normalised position, in a frame in which the content moved.
    Event<Vec2> onScrolled;

    void fields(Fields& fields) override;

    Node& content() const { return *content_; }
    Node& viewport() const { return *content_->parent(); }
    void setVertical(bool scrolls) { vertical_ = scrolls; }

    // 0 shows the content's left or bottom end and 1 its right or top end. Setting lays the content out first.
    Vec2 normalizedPosition() const;
    float horizontalPosition() const { return normalizedPosition().x; }
    float verticalPosition() const { return normalizedPosition().y; }
    void setHorizontalPosition(float position) { setPosition(0, position); }
    void setVerticalPosition(float position) { setPosition(1, position); }
    /// Brings a node of the content as near the middle of the viewport as it can be.
    void centerOn(const Node& item);

    bool isDragging() const { return finger_.has_value(); }
    /// In local units a second.
    Vec2 velocity() const { return velocity_; }
    void stop();

protected:
    void onEnable() override;
    void lateUpdate() override;
    void onDisable() override { stop(); }

private:
    bool wantsDrag(Vec2 direction) const override;
    void onMayDrag(const PointerEvent&) override { stop(); }
    void onBeginDrag(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onEndDrag(const PointerEvent& event) override;
    void onWheel(const PointerEvent& event) override;

    bool scrolls(int axis) const { return axis == 0 ? horizontal_ : vertical_; }
    /// The anchored positions at which the content can rest.
    Rect travel() const;
    void setPosition(int axis, float position);
    void moveTo(int axis, float place);
    void coast(int axis, float seconds);

    Handle<Node> content_;
    bool horizontal_ = false;
    bool vertical_ = true;
    bool elastic_ = true;
    bool inertia_ = true;

    std::optional<int> finger_;
    /// From the finger to the content, in the viewport.
    Vec2 grip_{0};
    Vec2 velocity_{0};
    /// What the wheel has asked for and the content has not yet moved.
    Vec2 wheelDebt_{0};
    Vec2 lastPlace_{0};
};
