#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "bake/Source.h"

namespace bake::pictures {

/// Pixels with straight alpha, top row first.
class Bitmap {
public:
    using Pixel = std::array<uint8_t, 4>;

    Bitmap(int width, int height) : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height) {}

    static Bitmap fromSvg(const std::string& document, int width, int height, const Where& where);
    static Bitmap fromPng(const Source& source);

    Pixel& at(int x, int y) { return pixels_[y * width_ + x]; }
    const Pixel& at(int x, int y) const { return pixels_[y * width_ + x]; }

    /// Gives transparent pixels the colour of the nearest visible one, so that filtering draws no dark fringe.
    void bleedColours();

    /// Copies `other` to x, y and repeats its edge pixels `padding` times all round.
    void paste(const Bitmap& other, int x, int y, int padding);

    std::string png() const;

private:
    int width_;
    int height_;
    std::vector<Pixel> pixels_;
};

}  // namespace bake::pictures
