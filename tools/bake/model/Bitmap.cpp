/*
 * Holds pictures as float pixels with straight alpha, converts them from and to PNG bytes, and
 * samples, layers and shrinks them. Blending weighs colours by alpha and divides it out again, so
 * that results stay straight.
 */
#include "bake/model/Bitmap.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <memory>
#include <stdexcept>

namespace bake {

Bitmap::Bitmap(glm::ivec2 size, glm::vec4 fill) : size_(size), pixels_(size_t(size.x * size.y), fill) {}

Bitmap Bitmap::fromPng(std::string_view bytes) {
    glm::ivec2 size;
    // The deleter frees stb's buffer on every way out of the function. Asking for 4 channels makes
    // a picture without alpha come out opaque.
    const std::unique_ptr<stbi_uc[], void (*)(void*)> data(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), int(bytes.size()), &size.x, &size.y,
                              nullptr, 4),
        stbi_image_free);
    if (!data) throw std::runtime_error("not a PNG picture");
    Bitmap result(size);
    for (size_t i = 0; i < result.pixels_.size(); ++i) {
        result.pixels_[i] = glm::vec4(data[i * 4], data[i * 4 + 1], data[i * 4 + 2], data[i * 4 + 3]) / 255.0f;
    }
    return result;
}

std::string Bitmap::png() const {
    std::vector<glm::u8vec4> data;
    data.reserve(pixels_.size());
    // Adding 0.5 makes the cut to a byte round to the nearest: 0.5 becomes 127.5, then 128.
    for (const glm::vec4& pixel : pixels_) data.emplace_back(glm::clamp(pixel, 0.0f, 1.0f) * 255.0f + 0.5f);
    std::string bytes;
    const auto append = [](void* to, void* chunk, int length) {
        static_cast<std::string*>(to)->append(static_cast<const char*>(chunk), size_t(length));
    };
    if (!stbi_write_png_to_func(append, &bytes, size_.x, size_.y, 4, data.data(), size_.x * 4)) {
        throw std::runtime_error("cannot encode a PNG picture");
    }
    return bytes;
}

glm::vec4 Bitmap::sample(glm::vec2 uv) const {
    // Pixel centres lie at half steps: in a picture 4 wide, u = 0.5 gives 1.5, halfway between
    // pixels 1 and 2.
    const glm::vec2 place = glm::clamp(uv * glm::vec2(size_) - 0.5f, glm::vec2(0), glm::vec2(size_ - 1));
    const glm::ivec2 low(place);
    const glm::ivec2 high = glm::min(low + 1, size_ - 1);
    const glm::vec2 part = place - glm::vec2(low);
    return glm::mix(glm::mix(at(low.x, low.y), at(high.x, low.y), part.x),
                    glm::mix(at(low.x, high.y), at(high.x, high.y), part.x), part.y);
}

void Bitmap::draw(const Bitmap& top, glm::ivec2 corner) {
    // Only the overlap is visited, so `corner` may be negative and `top` may hang over an edge.
    const glm::ivec2 first = glm::max(corner, 0);
    const glm::ivec2 end = glm::min(corner + top.size_, size_);
    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x) at(x, y) = over(top.at(x - corner.x, y - corner.y), at(x, y));
    }
}

Bitmap Bitmap::shrunk(int factor) const {
    // Whole division drops the remainder: 5 pixels shrunk by 2 give 2.
    Bitmap result(size_ / factor);
    for (int y = 0; y < result.size_.y; ++y) {
        for (int x = 0; x < result.size_.x; ++x) {
            glm::vec4 sum(0);
            for (int row = 0; row < factor; ++row) {
                for (int column = 0; column < factor; ++column) {
                    const glm::vec4& pixel = at(x * factor + column, y * factor + row);
                    sum += glm::vec4(glm::vec3(pixel) * pixel.a, pixel.a);
                }
            }
            // Weighing by alpha keeps clear pixels from tinting the colour: one opaque red pixel
            // among three clear ones gives full red at alpha 0.25. Where all are clear, the pixel
            // keeps its clear fill.
            if (sum.a > 0) result.at(x, y) = {glm::vec3(sum) / sum.a, sum.a / float(factor * factor)};
        }
    }
    return result;
}

glm::vec4 Bitmap::over(glm::vec4 top, glm::vec4 bottom) {
    const float showing = bottom.a * (1 - top.a);
    const float alpha = top.a + showing;
    // Two clear pixels would make the division below one by zero.
    if (alpha <= 0) return glm::vec4(0);
    return {(glm::vec3(top) * top.a + glm::vec3(bottom) * showing) / alpha, alpha};
}

}  // namespace bake
