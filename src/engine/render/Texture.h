#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"

/// Pixels to draw with. It needs no GL context until it is first drawn: only then is a file read or anything uploaded,
/// and the copy in memory is freed. The first row of pixels lies at v = 0.
class Texture {
public:
    /// Rgba is given with straight alpha. Single is one byte a pixel, for distance fields and masks.
    enum class Format { Rgba, Single };

    /// Tightly packed rows; with no pixels it starts out as zeros.
    Texture(glm::ivec2 size, Format format, std::vector<std::uint8_t> pixels = {});
    /// A PNG among the resources, with its bottom row at v = 0. Throws a Fault when it is not one.
    explicit Texture(std::string resource);
    /// A PNG's bytes, such as a model's picture, kept as they are: like a file, it is read only when first drawn and
    /// let go when idle, so that only the pictures on screen hold their pixels. Its top row lies at v = 0. `name` is
    /// for messages.
    static std::shared_ptr<Texture> fromPng(std::string png, std::string name);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    /// For plain coloured shapes.
    static const Texture& white();

    glm::ivec2 size() const { return size_; }
    /// Replaces a rectangle of a Single texture with tightly packed rows.
    void update(glm::ivec2 origin, glm::ivec2 size, std::span<const std::uint8_t> pixels);

    /// Uploads if need be. On the GPU colours are premultiplied by alpha.
    void bind(int unit = 0) const;
    unsigned glName() const;
    /// Whether its pixels are on the GPU now: a file or PNG texture is not until first drawn, nor once let go.
    bool isUploaded() const { return name_ != 0; }
    /// Frees the file textures that have not been drawn for a while; they are read again when wanted.
    static void unloadIdle();
    /// Reads the files and PNGs among these that are not on the GPU side by side, a thread each, and readies their
    /// levels, so that a frame meeting many new pages waits for the slowest rather than for all of them in turn. The
    /// upload stays with each first draw; one that cannot be read says so there, as it would have alone.
    static void readTogether(std::span<const Texture* const> textures);

private:
    /// The pixels of one level as they go to the GPU.
    struct Level {
        std::vector<std::uint8_t> pixels;
        glm::ivec2 size{0};
    };

    void readFile() const;
    /// Reads and readies every level; touches no GL, so distinct textures may do it on threads of their own.
    void makeLevels() const;
    void upload() const;
    void unload() const;

    std::string resource_;
    /// The bytes of a PNG read in memory rather than from a file.
    std::string png_;
    glm::ivec2 size_{0};
    Format format_ = Format::Rgba;
    bool repeating_ = false;
    mutable std::vector<std::uint8_t> pixels_;
    /// Between `makeLevels` and the upload only.
    mutable std::vector<Level> levels_;
    mutable bool mipmapped_ = false;
    mutable unsigned name_ = 0;
    mutable double lastDrawn_ = 0;
};
