#pragma once

#include "engine/render/CanvasDrawable.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/WorldDrawable.h"
#include "engine/scene/Component.h"

/// How effects blend, as templates name it.
inline const char* fieldNames(SpriteMode) {
    return "normal additive";
}

/// What particles and trails have in common. Below a canvas they are drawn flat in their node's turn; anywhere else
/// they are drawn among the world, facing the camera. They run on game time, or on real time when asked, and only
/// while their node is active: switched off, they stand still and are not drawn.
class Effect : public Component, public CanvasDrawable, public WorldDrawable {
public:
    void fields(Fields& fields) override;

    /// Real time goes on while the game is held or slowed, for effects on pause screens.
    bool realTime() const { return realTime_; }
    void setRealTime(bool real) { realTime_ = real; }
    /// Whether a canvas above the node draws it.
    bool isUnderCanvas() const { return underCanvas_; }

    Vec3 drawnCenter() const override { return node().drawnPosition(); }

protected:
    void onEnable() override;
    void onDisable() override;

    /// The seconds this frame lasts for the effect.
    float frameTime() const;
    /// Looks again whether a canvas is above, for a node that has moved.
    void refreshPlace();
    /// How long one of the node's units is in the world, so that sizes follow the node's scale.
    float unitScale() const;
    /// Unit directions across, up and towards the viewer, for something that faces it.
    struct Facing {
        Vec3 right;
        Vec3 up;
        Vec3 toViewer;
    };
    Facing facing(const Camera* camera) const;
    /// Fades towards the camera's haze with depth, as the models do; added light fades away instead.
    static Color hazed(Color color, Vec3 point, const Camera& camera, SpriteMode mode);

private:
    bool realTime_ = false;
    bool underCanvas_ = false;
};
