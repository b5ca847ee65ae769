/*
 * Holds pixels on their way to the GPU and makes the GL texture when it is first asked for. Data
 * passes from a file, a PNG in memory or given bytes through `makeLevels`, which premultiplies and
 * shrinks it, to `upload`, which hands the levels to GL and frees them. Textures with a file or
 * PNG behind them are listed once uploaded, and `unloadIdle` drops those not drawn for a while, as
 * they can be read again. `readTogether` does the slow part for several textures on threads,
 * without GL.
 */
#include "engine/render/Texture.h"

#include <GLES3/gl3.h>
#include <stb_image.h>

#include <algorithm>
#include <future>

#include "engine/core/Clock.h"
#include "engine/core/Device.h"
#include "engine/core/Fault.h"
#include "engine/core/Resources.h"

namespace {

constexpr double idleSeconds = 10;
/// Up to this screen width the pictures have twice the pixels that can be seen.
constexpr int halfSizeScreenWidth = 405;
/// Smaller levels would mix the neighbours on an atlas page.
constexpr int smallestAtlasLevel = 2;

/// Never freed, because static textures leave it as the program ends.
std::vector<const Texture*>& uploadedFiles() {
    static auto& textures = *new std::vector<const Texture*>;
    return textures;
}

int bytesPerPixel(Texture::Format format) {
    return format == Texture::Format::Rgba ? 4 : 1;
}

// Once premultiplied, clear pixels carry no colour, so the averaging of levels and the GL filter
// bring no fringe from them.
void premultiply(std::vector<std::uint8_t>& rgba) {
    for (size_t i = 0; i < rgba.size(); i += 4) {
        const unsigned alpha = rgba[i + 3];
        if (alpha == 255) continue;
        // Adding 127 rounds to the nearest: 200 at alpha 128 is (25600 + 127) / 255 = 100.
        for (size_t c = i; c < i + 3; ++c) rgba[c] = static_cast<std::uint8_t>((rgba[c] * alpha + 127) / 255);
    }
}

/// The level of a full chain at which both sides are down to one pixel.
int mostLevel(glm::ivec2 size) {
    int level = 0;
    // A size of 300 x 20 goes 300, 150, 75, 37, 18, 9, 4, 2, 1, which is level 8.
    for (int side = std::max(size.x, size.y); side > 1; side /= 2) ++level;
    return level;
}

/// In place; both sides must be even.
void halve(std::vector<std::uint8_t>& rgba, glm::ivec2& size) {
    // The length of a source row, so it must be taken before the size is halved.
    const int row = size.x * 4;
    size /= 2;
    std::uint8_t* to = rgba.data();
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x * 4; ++x) {
            // `x` counts bytes, not pixels: for x = 6 the source is 1 * 8 + 2 = 10, the blue of
            // source pixel 2. Writing never overtakes reading, which makes the work in place
            // possible.
            const std::uint8_t* from = &rgba[y * 2 * row + x / 4 * 8 + x % 4];
            *to++ = static_cast<std::uint8_t>((from[0] + from[4] + from[row] + from[row + 4] + 2) / 4);
        }
    }
}

/// The next smaller level of premultiplied RGBA pixels, each the mean of the two by two it covers (one row or column
/// repeated at an odd edge), as the GL would make it, only without a round trip through the software rasteriser,
/// which compiles a blit for it and made a window's first frame wait on it.
std::vector<std::uint8_t> nextLevel(const std::vector<std::uint8_t>& rgba, glm::ivec2 size) {
    // A side stops at 1 while the other goes on shrinking: 8 x 1 becomes 4 x 1.
    const glm::ivec2 half = glm::max(size / 2, glm::ivec2(1));
    std::vector<std::uint8_t> level(static_cast<size_t>(half.x) * half.y * 4);
    std::uint8_t* to = level.data();
    for (int y = 0; y < half.y; ++y) {
        // With a height of 1 both are row 0, so that row counts twice; the columns work the same
        // way.
        const int y0 = std::min(2 * y, size.y - 1);
        const int y1 = std::min(2 * y + 1, size.y - 1);
        for (int x = 0; x < half.x; ++x) {
            const int x0 = std::min(2 * x, size.x - 1);
            const int x1 = std::min(2 * x + 1, size.x - 1);
            const std::uint8_t* a = &rgba[(static_cast<size_t>(y0) * size.x + x0) * 4];
            const std::uint8_t* b = &rgba[(static_cast<size_t>(y0) * size.x + x1) * 4];
            const std::uint8_t* c = &rgba[(static_cast<size_t>(y1) * size.x + x0) * 4];
            const std::uint8_t* d = &rgba[(static_cast<size_t>(y1) * size.x + x1) * 4];
            for (int k = 0; k < 4; ++k) *to++ = static_cast<std::uint8_t>((a[k] + b[k] + c[k] + d[k] + 2) / 4);
        }
    }
    return level;
}

}  // namespace

Texture::Texture(glm::ivec2 size, Format format, std::vector<std::uint8_t> pixels)
    : size_(size), format_(format), pixels_(std::move(pixels)) {
    // No pixels at all is allowed, and `makeLevels` then fills the texture with zeros.
    if (!pixels_.empty() && std::ssize(pixels_) != size.x * size.y * bytesPerPixel(format))
        fail("{} bytes do not make a texture of {} x {}", pixels_.size(), size.x, size.y);
}

Texture::Texture(std::string resource) : resource_(std::move(resource)) {
    // Takes only the size from the file's header; the pixels wait for the first use.
    if (!stbi_info(Resources::file(resource_).c_str(), &size_.x, &size_.y, nullptr))
        fail("cannot read the picture {}", Resources::file(resource_).string());
}

std::shared_ptr<Texture> Texture::fromPng(std::string png, std::string name) {
    auto texture = std::make_shared<Texture>(glm::ivec2(0), Format::Rgba);
    texture->resource_ = std::move(name);
    // The packed bytes are kept, because the picture is decoded from them again after an unload.
    texture->png_ = std::move(png);
    if (!stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(texture->png_.data()),
                               static_cast<int>(texture->png_.size()), &texture->size_.x, &texture->size_.y, nullptr))
        fail("{} cannot be read", texture->resource_);
    return texture;
}

Texture::~Texture() {
    unload();
}

const Texture& Texture::white() {
    static const Texture texture({1, 1}, Format::Rgba, {255, 255, 255, 255});
    return texture;
}

void Texture::update(glm::ivec2 origin, glm::ivec2 size, std::span<const std::uint8_t> pixels) {
    const glm::ivec2 end = origin + size;
    // Only textures of one byte a pixel are updated, and the part must lie wholly inside.
    if (format_ != Format::Single || origin.x < 0 || origin.y < 0 || end.x > size_.x || end.y > size_.y ||
        std::ssize(pixels) < size.x * size.y) {
        fail("a texture update does not fit");
    }
    // On the GPU already, so just the changed part is sent.
    if (name_) {
        bind();
        // Rows of single bytes may have any length, while GL expects multiples of 4 by default.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, origin.x, origin.y, size.x, size.y, GL_RED, GL_UNSIGNED_BYTE, pixels.data());
        return;
    }
    // Not uploaded yet, so the part goes into the pixels that the first upload will take. In a
    // texture made without pixels the rest becomes 0.
    pixels_.resize(size_.x * size_.y);
    for (int y = 0; y < size.y; ++y)
        std::copy_n(pixels.begin() + y * size.x, size.x, pixels_.begin() + (origin.y + y) * size_.x + origin.x);
}

void Texture::bind(int unit) const {
    // The unit is chosen first, because `glName` may upload and binds the texture to the active
    // unit as it does.
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, glName());
}

unsigned Texture::glName() const {
    // Any request for the name counts as a use and puts off the idle unload.
    lastDrawn_ = Clock::realTime();
    if (!name_) upload();
    return name_;
}

void Texture::unloadIdle() {
    // Runs backwards because `unload` removes the entry from this list; those that move down have
    // been looked at already.
    for (size_t i = uploadedFiles().size(); i-- > 0;) {
        if (Clock::realTime() - uploadedFiles()[i]->lastDrawn_ > idleSeconds) uploadedFiles()[i]->unload();
    }
}

void Texture::readFile() const {
    glm::ivec2 size{0};
    const std::unique_ptr<stbi_uc, void (*)(void*)> file(
        png_.empty() ? stbi_load(Resources::file(resource_).c_str(), &size.x, &size.y, nullptr, 4)
                     : stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(png_.data()),
                                             static_cast<int>(png_.size()), &size.x, &size.y, nullptr, 4),
        stbi_image_free);
    // The size must still be the one found at construction, since `size_` has been in use since
    // then.
    if (!file || size != size_)
        fail("cannot read the picture {}", png_.empty() ? Resources::file(resource_).string() : resource_);
    const int row = size.x * 4;
    pixels_.reserve(row * size.y);
    // A model's picture is laid on by its own coordinates, top row first, as the bake wrote it.
    if (!png_.empty()) {
        pixels_.assign(file.get(), file.get() + row * size.y);
        return;
    }
    // The decoder gives the top row first; turned over, the first row is the bottom one, as
    // texture coordinates count.
    for (int y = size.y; y-- > 0;) pixels_.insert(pixels_.end(), file.get() + y * row, file.get() + (y + 1) * row);
}

void Texture::readTogether(std::span<const Texture* const> textures) {
    std::vector<const Texture*> wanted;
    for (const Texture* texture : textures) {
        // Skips what is on the GPU, what has its levels ready and what has no file or PNG to read.
        if (!texture || texture->name_ || !texture->levels_.empty() || texture->resource_.empty()) continue;
        // One entry for each texture, so two threads never work on the same one.
        if (std::ranges::find(wanted, texture) == wanted.end()) wanted.push_back(texture);
    }
    // A single picture gains nothing from a thread and is left to its own upload.
    if (wanted.size() < 2) return;
    // A picture that cannot be read is left as it was, to fail at its own draw.
    const auto ready = [](const Texture* texture) {
        try {
            texture->makeLevels();
        } catch (const Fault&) {
            // Empty levels make `upload` call `makeLevels` again, which then throws on the drawing
            // thread.
            texture->levels_.clear();
        }
    };
    std::vector<std::future<void>> others;
    for (const Texture* texture : std::span(wanted).subspan(1))
        others.push_back(std::async(std::launch::async, ready, texture));
    // The calling thread takes the first picture itself, so three pictures need two threads.
    ready(wanted.front());
    // Waits for all of them, so no thread still writes to a texture when the drawing goes on.
    for (std::future<void>& other : others) other.get();
}

void Texture::makeLevels() const {
    const bool isFile = !resource_.empty();
    const bool isColour = format_ == Format::Rgba;
    if (isFile) readFile();
    // Must be asked before the pixels are moved out. A texture made empty gets one level, since
    // drawing into it would not reach smaller ones.
    mipmapped_ = isColour && !pixels_.empty() && size_ != glm::ivec2(1);
    std::vector<std::uint8_t> pixels = std::exchange(pixels_, {});
    // Gives zeros to a texture without pixels and changes nothing for a full one.
    pixels.resize(size_.x * size_.y * bytesPerPixel(format_));
    if (isColour) premultiply(pixels);
    glm::ivec2 size = size_;
    // A picture in memory is drawn on a model, not laid out on an atlas page: it keeps its size and every level.
    const bool isPage = isFile && png_.empty();
    // `halve` leaves the vector at its old length; from here on `size` tells how much of it
    // counts. `size_` keeps the full size.
    if (isPage && Device::current().screenSize.x <= halfSizeScreenWidth && size % 2 == glm::ivec2(0))
        halve(pixels, size);
    // A page of 1024 x 1024 halved for a narrow screen gets 512, 256 and 128, while a 256 x 256
    // picture in memory gets levels 0 to 8.
    const int lastLevel = !mipmapped_ ? 0 : isPage ? smallestAtlasLevel : mostLevel(size);
    levels_.clear();
    levels_.push_back({std::move(pixels), size});
    for (int level = 1; level <= lastLevel; ++level) {
        const Level& larger = levels_.back();
        // Built before the push, which may move the vector's contents and end the life of
        // `larger`.
        Level smaller{nextLevel(larger.pixels, larger.size), glm::max(larger.size / 2, glm::ivec2(1))};
        levels_.push_back(std::move(smaller));
    }
}

void Texture::upload() const {
    if (levels_.empty()) makeLevels();
    const bool isColour = format_ == Format::Rgba;
    glGenTextures(1, &name_);
    glBindTexture(GL_TEXTURE_2D, name_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped_ ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, repeating_ ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    // GL treats a chain that stops early as incomplete unless it is told the last level.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, static_cast<int>(levels_.size()) - 1);
    for (size_t level = 0; level < levels_.size(); ++level) {
        const Level& pixels = levels_[level];
        // Level 0 may be half of `size_`; texture coordinates are fractions, so they fit either
        // way.
        glTexImage2D(GL_TEXTURE_2D, static_cast<int>(level), isColour ? GL_RGBA8 : GL_R8, pixels.size.x, pixels.size.y,
                     0, isColour ? GL_RGBA : GL_RED, GL_UNSIGNED_BYTE, pixels.pixels.data());
    }
    // The swap gives the memory back, where `clear` would keep it.
    std::vector<Level>().swap(levels_);
    // Other textures stay off the list, because their pixels are gone once uploaded and nothing
    // could bring them back.
    if (!resource_.empty()) uploadedFiles().push_back(this);
}

void Texture::unload() const {
    if (!name_) return;
    glDeleteTextures(1, &name_);
    // The 0 makes the next `glName` upload again.
    name_ = 0;
    std::erase(uploadedFiles(), this);
}
