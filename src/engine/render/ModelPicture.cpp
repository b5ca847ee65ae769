/*
 * Keeps a texture and a render target in step: the texture is made on first need, by `picture` or
 * `render`, and the target by `render` alone. A new size drops the target and marks the picture
 * stale, so the next `render` builds and fills it again. The target is made from the texture, so
 * it goes first wherever either is replaced or freed.
 */
#include "engine/render/ModelPicture.h"

#include <GLES3/gl3.h>

#include "engine/core/Fault.h"
#include "engine/render/Camera.h"
#include "engine/render/Model.h"
#include "engine/render/ModelPass.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Texture.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(ModelPicture);

namespace {

constexpr int samples = 4;
constexpr int largestSide = 2048;

}  // namespace

void ModelPicture::fields(Fields& fields) {
    Component::fields(fields);
    fields("pixels", size_);
    fields("live", live_);
}

void ModelPicture::setSize(glm::ivec2 size) {
    if (size == this->size()) return;
    size_ = size;
    target_.reset();
    stale_ = true;
    // At once, so that the picture the canvas holds never points at a freed texture.
    if (texture_) makeTexture();
}

const Picture& ModelPicture::picture() {
    if (!texture_) makeTexture();
    return picture_;
}

void ModelPicture::makeTexture() {
    const glm::ivec2 pixels = size();
    // Checked before the old texture is replaced: each side must be from 1 to 2048.
    if (pixels.x < 1 || pixels.y < 1 || pixels.x > largestSide || pixels.y > largestSide)
        fail("{}: a picture of {} x {} pixels cannot be drawn", node().path(), pixels.x, pixels.y);
    texture_ = std::make_unique<Texture>(pixels, Texture::Format::Rgba);
    picture_ = {.path = node().path(), .texture = texture_.get(), .size = Vec2(pixels)};
}

std::vector<std::uint8_t> ModelPicture::read() const {
    return target_ ? target_->read() : std::vector<std::uint8_t>();
}

void ModelPicture::render() {
    if (!live_ && !stale_) return;
    stale_ = false;
    if (!texture_) makeTexture();
    if (!target_) target_ = std::make_unique<RenderTarget>(*texture_, samples);
    Camera* camera = node().findBelow<Camera>();
    target_->bind();
    const Color ground = camera && camera->clearColor() ? *camera->clearColor() : Color::clear();
    // Premultiplied, so red 1 at alpha 0.5 clears to 0.5, 0, 0, 0.5.
    glClearColor(ground.r * ground.a, ground.g * ground.a, ground.b * ground.a, ground.a);
    // glClear leaves the depth buffer as it was while the depth mask is off.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Without a running camera the picture is just the cleared ground.
    if (camera && camera->running()) {
        std::vector<Model*> models;
        for (Model* model : Model::listed()) {
            if (model->picture() == this) models.push_back(model);
        }
        camera->setAspect(size_.x / size_.y);
        ModelPass::draw(*camera, models, false);
    }
    target_->resolve();
}

void ModelPicture::onDestroy() {
    target_.reset();
    texture_.reset();
}
