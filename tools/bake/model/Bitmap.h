#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace bake {

/// A picture in memory: straight alpha, components from 0 to 1, the first row at the top.
class Bitmap {
public:
    Bitmap() = default;
    explicit Bitmap(glm::ivec2 size, glm::vec4 fill = glm::vec4(0));

    /// Throws when the bytes are not a PNG.
    static Bitmap fromPng(std::string_view bytes);
    std::string png() const;

    bool empty() const { return pixels_.empty(); }
    glm::ivec2 size() const { return size_; }
    glm::vec4& at(int x, int y) { return pixels_[size_t(y) * size_t(size_.x) + size_t(x)]; }
    const glm::vec4& at(int x, int y) const { return pixels_[size_t(y) * size_t(size_.x) + size_t(x)]; }

    /// Bilinear, clamped at the edges.
    glm::vec4 sample(glm::vec2 uv) const;

    /// Lays `top` over this picture with its top left corner at `corner`.
    void draw(const Bitmap& top, glm::ivec2 corner = {0, 0});

    /// Each pixel of the result is the average of `factor` by `factor` pixels.
    Bitmap shrunk(int factor) const;

    static glm::vec4 over(glm::vec4 top, glm::vec4 bottom);

private:
    glm::ivec2 size_{0};
    std::vector<glm::vec4> pixels_;
};

}  // namespace bake
