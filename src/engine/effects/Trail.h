#pragma once

#include <vector>

#include "engine/effects/Effect.h"
#include "engine/motion/Curve.h"
#include "engine/render/SpriteBatch.h"

struct Picture;

/// A ribbon that a moving node leaves behind, such as the streak of a dashing fish. Each stretch of it lasts `time`
/// seconds, so it is never longer than the way the node went in that time; its width and colour change from the
/// node (0) to the tail (1). The width is in the node's units. Switched on again, it starts from nothing, so that a
/// node moved while it was off leaves no streak across the screen.
class Trail : public Effect {
public:
    void fields(Fields& fields) override;

    float time() const { return time_; }
    void setTime(float seconds) { time_ = seconds; }
    void setColor(Color color) { color_ = color; }
    void setPicture(const Picture* picture) { picture_ = picture; }
    void setMode(SpriteMode mode) { mode_ = mode; }
    /// Off, it takes no new points and what there is fades away.
    bool emitting() const { return emitting_; }
    void clear();

    /// In the world, from the node back to the tail.
    std::vector<Vec3> line() const;
    float length() const;

    Vec3 drawnCenter() const override;
    void draw(SpriteBatch& batch, float opacity) override;
    void drawInWorld(SpriteBatch& batch, const Camera& camera) override;

protected:
    void onEnable() override;
    void lateUpdate() override;

private:
    struct Point {
        Vec3 position;
        double born;
    };

    std::vector<Point> head() const;
    void drawRibbon(SpriteBatch& batch, const Facing& facing, const Camera* camera, float opacity) const;

    float time_ = 0.5f;
    float width_ = 1;
    Color color_;
    Curve<float> widthOverLength_;
    Curve<Color> colorOverLength_;
    const Picture* picture_ = nullptr;
    SpriteMode mode_ = SpriteMode::Normal;
    float minDistance_ = 0;
    bool emitting_ = true;

    /// Oldest first.
    std::vector<Point> points_;
    double clock_ = 0;
};
