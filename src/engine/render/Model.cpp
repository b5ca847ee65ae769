/*
 * Ties a baked model to its node: it finds the asset for the path, keeps the pose and tells where
 * the model is and whether it was drawn. Posing is put off: setPoser() and markPoseStale() only
 * raise a flag, and the next skinning() runs the poser.
 */
#include "engine/render/Model.h"

#include "engine/render/ModelAsset.h"
#include "engine/render/ModelPicture.h"
#include "engine/render/RenderStats.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(Model);

namespace {

/// Room for the swing of the tail and the lunge of a bite beyond the rest pose.
constexpr float poseMargin = 1.25f;

}  // namespace

void Model::fields(Fields& fields) {
    Component::fields(fields);
    fields("model", path_);
    fields("tint", tint_);
    fields("shadow", shadow_);
}

// Compared each time, since a template or a clone may change the path through the fields.
const ModelAsset* Model::asset() const {
    if (loadedPath_ != path_) {
        loadedPath_ = path_;
        asset_ = path_.empty() ? nullptr : ModelAsset::load(path_);
        // The old matrices belong to the joints of the model before.
        skinning_.clear();
    }
    return asset_;
}

void Model::onEnable() {
    picture_ = node().findAbove<ModelPicture>();
    joinList();
}

const std::vector<Mat4>& Model::skinning() const {
    if (poseStale_ && poserOwner_) {
        // Lowered before the call, so that a poser which reads skinning() does not start itself
        // again.
        poseStale_ = false;
        poser_();
    }
    return skinning_;
}

void Model::setPoser(const Component& owner, std::function<void()> pose) {
    poserOwner_ = &owner;
    poser_ = std::move(pose);
    poseStale_ = true;
}

const ModelPicture* Model::picture() const {
    return picture_.get();
}

Vec3 Model::boundsCenter() const {
    const ModelAsset* model = asset();
    return node().drawnMatrix() * Vec4(model ? model->center() : Vec3(0), 1);
}

float Model::boundsRadius() const {
    const ModelAsset* model = asset();
    const Mat4 matrix = node().drawnMatrix();
    const float scale =
        std::max({glm::length(Vec3(matrix[0])), glm::length(Vec3(matrix[1])), glm::length(Vec3(matrix[2]))});
    // The largest axis scale keeps the sphere round a stretched model: radius 2 under scales 1, 3,
    // 1 gives 2 * 3 * 1.25 = 7.5.
    return model ? model->radius() * scale * poseMargin : 0;
}

bool Model::drawn() const {
    return drawnFrame_ == RenderStats::current().frame;
}

void Model::markDrawn() {
    drawnFrame_ = RenderStats::current().frame;
}
