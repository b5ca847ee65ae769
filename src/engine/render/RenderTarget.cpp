/*
 * Wraps a texture in a framebuffer and, with several samples, adds a second framebuffer of
 * multisampled renderbuffers that takes the drawing. Control runs from `bind` through the draw
 * calls to `resolve`, which copies the samples into the texture. `read` looks at the texture's own
 * framebuffer, so `resolve` has to come before it when there are several samples.
 */
#include "engine/render/RenderTarget.h"

#include <GLES3/gl3.h>

#include "engine/core/Fault.h"

RenderTarget::RenderTarget(glm::ivec2 size, int samples)
    : owned_(std::make_unique<Texture>(size, Texture::Format::Rgba)), texture_(owned_.get()) {
    attachBuffers(samples);
}

RenderTarget::RenderTarget(const Texture& texture, int samples) : texture_(&texture) {
    attachBuffers(samples);
}

void RenderTarget::attachBuffers(int samples) {
    const glm::ivec2 size = this->size();
    glGenFramebuffers(1, &textureFrame_);
    glBindFramebuffer(GL_FRAMEBUFFER, textureFrame_);
    // `glName` uploads a texture that has no GL name yet, so a new one gets its storage here.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_->glName(), 0);
    if (samples > 1) {
        glGenFramebuffers(1, &sampledFrame_);
        glBindFramebuffer(GL_FRAMEBUFFER, sampledFrame_);
        attachBuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, samples);
    }
    // Goes to the framebuffer bound last, which is the one that `bind` picks for drawing.
    attachBuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, samples);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        fail("cannot draw a picture of {} x {}", size.x, size.y);
}

RenderTarget::~RenderTarget() {
    // GL ignores the name 0, so a target without a sampled framebuffer needs no check.
    glDeleteFramebuffers(1, &textureFrame_);
    glDeleteFramebuffers(1, &sampledFrame_);
    glDeleteRenderbuffers(static_cast<GLsizei>(buffers_.size()), buffers_.data());
}

void RenderTarget::attachBuffer(unsigned attachment, unsigned format, int samples) {
    glGenRenderbuffers(1, &buffers_.emplace_back());
    glBindRenderbuffer(GL_RENDERBUFFER, buffers_.back());
    // Colour and depth must agree on the sample count; 0 gives plain storage that matches an
    // ordinary texture.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, format, size().x, size().y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffers_.back());
}

void RenderTarget::bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, sampledFrame_ ? sampledFrame_ : textureFrame_);
    glViewport(0, 0, size().x, size().y);
}

void RenderTarget::resolve() const {
    if (!sampledFrame_) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, sampledFrame_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, textureFrame_);
    glBlitFramebuffer(0, 0, size().x, size().y, 0, 0, size().x, size().y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

std::vector<std::uint8_t> RenderTarget::read() const {
    std::vector<std::uint8_t> pixels(size().x * size().y * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, textureFrame_);
    glReadPixels(0, 0, size().x, size().y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}
