/*
 * Holds an RGBA image in memory and moves it between formats: SVG documents are rendered through
 * librsvg and cairo, PNG files are decoded and encoded with stb. Cairo works with colours
 * premultiplied by alpha, so rendered pixels are converted before they are stored. bleedColours()
 * and paste() then edit the stored pixels in place.
 */
#include "bake/pictures/Bitmap.h"

#include <librsvg/rsvg.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace bake::pictures {
namespace {

constexpr int channels = 4;

Bitmap::Pixel unpremultiplied(uint32_t argb) {
    const uint32_t alpha = argb >> 24;
    if (alpha == 0) return {};
    const auto channel = [&](int shift) {
        // Adding half of alpha rounds to the nearest value: 64 at alpha 128 becomes (16320 + 64) /
        // 128 = 128. The cap keeps a channel larger than its alpha from overflowing the byte.
        return static_cast<uint8_t>(std::min(255u, (((argb >> shift) & 255) * 255 + alpha / 2) / alpha));
    };
    return {channel(16), channel(8), channel(0), static_cast<uint8_t>(alpha)};
}

}  // namespace

Bitmap Bitmap::fromSvg(const std::string& document, int width, int height, const Where& where) {
    std::vector<uint32_t> argb(static_cast<size_t>(width) * height);
    GError* error = nullptr;
    if (RsvgHandle* svg =
            rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error)) {
        // Cairo draws straight into argb, which starts out fully transparent and must outlive the
        // surface.
        cairo_surface_t* surface = cairo_image_surface_create_for_data(
            reinterpret_cast<unsigned char*>(argb.data()), CAIRO_FORMAT_ARGB32, width, height, width * channels);
        cairo_t* context = cairo_create(surface);
        const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
        rsvg_handle_render_document(svg, context, &viewport, &error);
        // The context holds a reference to the surface, so both have to go before the pixels are
        // read back.
        cairo_destroy(context);
        cairo_surface_destroy(surface);
        g_object_unref(svg);
    }
    // Catches a failed parse as well as a failed render. The message is copied first because it
    // belongs to the error being freed.
    if (error) {
        const std::string reason = error->message;
        g_error_free(error);
        throw BakeError(where, reason);
    }
    Bitmap bitmap(width, height);
    std::ranges::transform(argb, bitmap.pixels_.begin(), unpremultiplied);
    return bitmap;
}

Bitmap Bitmap::fromPng(const Source& source) {
    int width = 0, height = 0, stored = 0;
    // Asks for four channels whatever the file stores, so the copy below can rely on four bytes
    // per pixel.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> data(
        stbi_load(source.file.c_str(), &width, &height, &stored, channels), stbi_image_free);
    if (!data) throw BakeError(source.at(0), "a damaged PNG file");
    Bitmap bitmap(width, height);
    std::memcpy(bitmap.pixels_.data(), data.get(), bitmap.pixels_.size() * channels);
    return bitmap;
}

void Bitmap::bleedColours() {
    std::vector<bool> coloured(pixels_.size());
    std::vector<int> queue;
    for (int index = 0; index < width_ * height_; ++index) {
        coloured[index] = pixels_[index][3] > 0;
        if (coloured[index]) queue.push_back(index);
    }
    // Spreads outward breadth first from all visible pixels at once, so the first colour to arrive
    // comes from a nearest one, counted in steps up, down or sideways. The queue grows during the
    // loop, hence the index. A wholly transparent picture stays as it is.
    for (size_t next = 0; next < queue.size(); ++next) {
        const int x = queue[next] % width_, y = queue[next] / width_;
        const Pixel from = at(x, y);
        for (const auto& [toX, toY] : {std::pair{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}}) {
            const int index = toY * width_ + toX;
            if (toX < 0 || toX >= width_ || toY < 0 || toY >= height_ || coloured[index]) continue;
            coloured[index] = true;
            // Alpha stays 0, so the pixel remains invisible.
            pixels_[index] = {from[0], from[1], from[2], 0};
            queue.push_back(index);
        }
    }
}

void Bitmap::paste(const Bitmap& other, int x, int y, int padding) {
    for (int row = -padding; row < other.height_ + padding; ++row) {
        for (int column = -padding; column < other.width_ + padding; ++column) {
            // Clamping repeats the edges: with a width of 16 and padding 2, column -2 reads 0 and
            // column 17 reads 15. at() checks no bounds, so the target needs room for the padding
            // too.
            at(x + column, y + row) =
                other.at(std::clamp(column, 0, other.width_ - 1), std::clamp(row, 0, other.height_ - 1));
        }
    }
}

std::string Bitmap::png() const {
    std::string bytes;
    const auto append = [](void* target, void* data, int size) {
        static_cast<std::string*>(target)->append(static_cast<char*>(data), size);
    };
    stbi_write_png_to_func(append, &bytes, width_, height_, channels, pixels_.data(), width_ * channels);
    return bytes;
}

}  // namespace bake::pictures
