#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Texture.h"

/// A texture and a depth buffer to draw into. Needs a GL context.
class RenderTarget {
public:
    /// With several samples a pixel, what is drawn reaches the texture only through `resolve`.
    explicit RenderTarget(glm::ivec2 size, int samples = 1);
    /// Draws into a texture that lives longer than the target, such as one that a picture shows.
    explicit RenderTarget(const Texture& texture, int samples = 1);
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;
    ~RenderTarget();

    glm::ivec2 size() const { return texture_->size(); }
    const Texture& texture() const { return *texture_; }

    /// Also sets the viewport.
    void bind() const;
    void resolve() const;
    /// RGBA rows from the bottom up.
    std::vector<std::uint8_t> read() const;

private:
    void attachBuffers(int samples);
    void attachBuffer(unsigned attachment, unsigned format, int samples);

    std::unique_ptr<Texture> owned_;
    const Texture* texture_;
    unsigned textureFrame_ = 0;
    unsigned sampledFrame_ = 0;
    std::vector<unsigned> buffers_;
};
