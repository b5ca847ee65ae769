#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/Listed.h"
#include "engine/scene/Component.h"

class ModelAsset;
class ModelPicture;

/// Draws a baked model where its node is, toon-shaded and inked, while it runs. Without an Animator it stands in its
/// rest pose. Below a ModelPicture it is drawn only into that picture.
///
///     <Node component="Model" model="Prey/1" shadow="1.2"/>
class Model : public Component, public Listed<Model> {
public:
    void fields(Fields& fields) override;

    /// By its path below Models/, such as "Prey/1". A missing model draws nothing and is reported once.
    const std::string& model() const { return path_; }
    /// Null when there is none.
    const ModelAsset* asset() const;

    /// Multiplies every colour; the alpha is not used.
    Color tint() const { return tint_; }
    void setTint(Color tint) { tint_ = tint; }
    /// The soft shadow's size on the floor, as a share of the model's own outline seen from above; 0 for none.
    float shadow() const { return shadow_; }

    /// What each joint's vertices are placed by, as the Animator left them; empty for the rest pose.
    const std::vector<Mat4>& skinning() const;
    void setSkinning(const std::vector<Mat4>& matrices) { skinning_ = matrices; }
    /// An Animator poses the model only when the pose is read, so that a fish nobody sees costs no posing.
    void setPoser(const Component& owner, std::function<void()> pose);
    void markPoseStale() { poseStale_ = true; }

    /// The picture that draws it, if any.
    const ModelPicture* picture() const;
    /// A sphere round the model as it is drawn now, in the world.
    Vec3 boundsCenter() const;
    float boundsRadius() const;
    /// Whether the last frame drew it through some camera.
    bool drawn() const;
    void markDrawn();

protected:
    void onEnable() override;
    void onDisable() override { leaveList(); }

private:
    std::string path_;
    mutable std::string loadedPath_;
    mutable const ModelAsset* asset_ = nullptr;
    Color tint_ = Color::white();
    float shadow_ = 0;
    mutable std::vector<Mat4> skinning_;
    Handle<const Component> poserOwner_;
    std::function<void()> poser_;
    mutable bool poseStale_ = false;
    Handle<ModelPicture> picture_;
    long drawnFrame_ = -1;
};
