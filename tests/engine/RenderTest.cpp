/*
 * Checks camera arithmetic by numbers, and draw calls, textures and sprite modes by the pixels
 * that come out. For the drawing tests Sheet::capture() puts an overlay on a new camera's node,
 * hands it the caller's paint function and renders; the overlay runs that function with the batch,
 * and the test reads single points of the snapshot. IsNear() serves vectors and, through
 * isColor(), colours.
 */
#include <gmock/gmock.h>
#include <stb_image_write.h>

#include "engine/core/Device.h"
#include "engine/core/Fault.h"
#include "engine/render/Camera.h"
#include "engine/render/Overlay.h"
#include "engine/render/Picture.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

namespace {

MATCHER_P2(IsNear, expected, tolerance, "") {
    for (int i = 0; i < arg.length(); ++i) *result_listener << arg[i] << ' ';
    return glm::distance(arg, expected) <= tolerance;
}

// The tolerance is one distance over all four channels, about 8 steps of 255, and alpha has to be
// 1 too.
auto isColor(float r, float g, float b) {
    return testing::Property(&Color::vec, IsNear(Vec4(r, g, b, 1), 0.03f));
}

Node& make(const std::string& xml) {
    return Template::parse(xml).instantiate();
}

const Rect wholeTexture{{0, 0}, {1, 1}};

/// Draws through a camera that shows one unit a pixel, with the origin at the bottom left.
class Sheet : public Component, public Overlay {
public:
    const Camera* overlayCamera() const override { return &get<Camera>(); }
    void drawOverlay(SpriteBatch& batch) override { paint(batch); }
    void onEnable() override { joinList(); }

    static Snapshot capture(std::function<void(SpriteBatch&)> paint) {
        make(R"(<Node component="Camera" at="270,480" orthographicSize="480" clear="#000000" world="false"/>)")
            .add<Sheet>()
            .paint = std::move(paint);
        return Renderer::capture();
    }

    std::function<void(SpriteBatch&)> paint;
};

// Looking straight down from a height of 26, world +z points to the top of the screen. A half
// angle of 30 degrees gives 26 x tan 30 = 15.0 units to the top edge and 15.0 x 9 / 16 = 8.4 to
// the side, so the right edge is at x = 13.4. The third screen coordinate is the depth.
TEST(Camera, LookingDownPutsForwardAtTheTopAndFindsItsWayBack) {
    const Camera& camera = make(R"(<Node component="Camera" at="5,26,0" rotation="90,0,0"/>)").get<Camera>();
    const float halfHeight = 26 * std::tan(glm::radians(30.f));
    EXPECT_THAT(camera.worldToScreen({5, 0, halfHeight}), IsNear(Vec3(270, 960, 26), 0.05f));
    EXPECT_THAT(camera.screenToWorld({540, 480, 26}), IsNear(Vec3(5 + halfHeight * 9 / 16, 0, 0), 0.01f));

    const Vec3 point{8, 0, -4};
    const Ray ray = camera.screenToRay(camera.worldToScreen(point));
    // This distance is where the ray meets the plane y = 0. The point lies on that plane, so the
    // way back must land on it.
    EXPECT_THAT(ray.at(-ray.origin.y / ray.direction.y), IsNear(point, 0.01f));
    const Vec4 clip = camera.viewProjection() * Vec4(point, 1);
    EXPECT_THAT(Vec2(clip) / clip.w * 0.5f + 0.5f, IsNear(Vec2(camera.worldToViewport(point)), 0.001f));
}

// A size of 16 goes with a half width of 9. At 450 x 1000 that width is kept and the half height
// grows to 9 / 0.45 = 20; at 750 x 1000 the 16 is kept and the half width grows to 16 x 0.75 = 12.
TEST(Camera, NarrowScreensKeepTheWidthAndWideOnesTheHeight) {
    const Camera& camera = make(R"(<Node component="Camera" orthographicSize="16"/>)").get<Camera>();
    Device::current().screenSize = {450, 1000};
    EXPECT_THAT(camera.halfExtent(), IsNear(Vec2(9, 20), 0.001f));
    Device::current().screenSize = {750, 1000};
    EXPECT_THAT(camera.halfExtent(), IsNear(Vec2(12, 16), 0.001f));
}

// The untagged camera is enabled last and must still not be picked. With the newest tagged one
// off, the one before it takes over, and with none left main() is null.
TEST(Camera, MainIsTheTaggedOneEnabledLast) {
    Node& first = make(R"(<Node tag="MainCamera" component="Camera"/>)");
    Node& second = make(R"(<Node tag="MainCamera" component="Camera"/>)");
    make(R"(<Node component="Camera"/>)");
    EXPECT_EQ(&Camera::main()->node(), &second);
    second.setActive(false);
    EXPECT_EQ(&Camera::main()->node(), &first);
    first.destroy();
    Scene::runFrame(0.01);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST(SpriteBatch, SharesDrawCallsWithoutChangingWhatIsOnTop) {
    const Texture red({1, 1}, Texture::Format::Rgba, {255, 0, 0, 255});
    const Texture green({1, 1}, Texture::Format::Rgba, {0, 255, 0, 255});
    const Snapshot shot = Sheet::capture([&](SpriteBatch& batch) {
        // Rows are 100 apart and 80 high, so they never overlap and 27 rectangles can share 3
        // draws: the first reds, the greens, the last reds. Within a row they do overlap, so
        // joining the two reds would spoil the colour at 150 or at 250.
        for (int row = 0; row < 9; ++row) {
            const float y = 100.f * static_cast<float>(row);
            batch.rect(red, Mat4(1), {{0, y}, {300, y + 80}}, wholeTexture, {});
            batch.rect(green, Mat4(1), {{100, y}, {300, y + 80}}, wholeTexture, {});
            batch.rect(red, Mat4(1), {{200, y}, {300, y + 80}}, wholeTexture, {});
        }
    });
    EXPECT_EQ(Renderer::stats().drawCalls, 3);
    EXPECT_THAT(shot.at({150, 840}), isColor(0, 1, 0));
    EXPECT_THAT(shot.at({250, 840}), isColor(1, 0, 0));
}

/// Left half red, right half green, in rows of straight RGBA.
std::vector<std::uint8_t> halvesRedAndGreen(glm::ivec2 size) {
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            // The width must be even for both colours to have equal shares, which the expected
            // mean of 0.5 relies on.
            const bool left = x < size.x / 2;
            pixels.insert(pixels.end(), {std::uint8_t(left ? 255 : 0), std::uint8_t(left ? 0 : 255), 0, 255});
        }
    }
    return pixels;
}

TEST(Texture, ShrunkDownToAPixelShowsTheMeanOfEveryLevel) {
    // Even and odd sides alike: a chain that stopped short would leave the texture incomplete and the pixel black.
    for (const glm::ivec2 size : {glm::ivec2(8, 6), glm::ivec2(4, 3), glm::ivec2(16, 1)}) {
        const Texture texture(size, Texture::Format::Rgba, halvesRedAndGreen(size));
        const Snapshot shot = Sheet::capture([&](SpriteBatch& batch) {
            // Squeezed into one pixel, the texture is read from its smallest level, an even mix of
            // red and green. At its own size below, the outer pixels keep their pure colours.
            batch.rect(texture, Mat4(1), {{100, 100}, {101, 101}}, wholeTexture, {});
            batch.rect(texture, Mat4(1), {{200, 200}, {200 + size.x, 200 + size.y}}, wholeTexture, {});
        });
        EXPECT_THAT(shot.at({100, 100}), isColor(0.5f, 0.5f, 0)) << size.x << " x " << size.y;
        EXPECT_THAT(shot.at({200, 200}), isColor(1, 0, 0)) << size.x << " x " << size.y;
        EXPECT_THAT(shot.at({200 + size.x - 1, 200}), isColor(0, 1, 0)) << size.x << " x " << size.y;
    }
}

// A model's picture is kept as its PNG and read on first draw: row for row as the same pixels given directly.
TEST(Texture, APngInMemoryDrawsAsItsPixelsAndADamagedOneIsAFault) {
    const glm::ivec2 size{4, 4};
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) pixels.insert(pixels.end(), {std::uint8_t(y < 2 ? 255 : 0), 0, 0, 255});
    }
    std::string png;
    const auto append = [](void* to, void* data, int count) {
        static_cast<std::string*>(to)->append(static_cast<const char*>(data), count);
    };
    ASSERT_TRUE(stbi_write_png_to_func(append, &png, size.x, size.y, 4, pixels.data(), size.x * 4));
    const std::shared_ptr<Texture> read = Texture::fromPng(png, "a test picture");
    EXPECT_EQ(read->size(), size);
    const Texture given(size, Texture::Format::Rgba, pixels);
    const Snapshot shot = Sheet::capture([&](SpriteBatch& batch) {
        batch.rect(given, Mat4(1), {{100, 100}, {140, 140}}, wholeTexture, {});
        batch.rect(*read, Mat4(1), {{200, 100}, {240, 140}}, wholeTexture, {});
    });
    // The first rows given are red and are drawn at the bottom, so 105 is red, while 135, past the
    // middle at 120, is black.
    for (const int y : {105, 135}) {
        EXPECT_EQ(shot.at({205, y}), shot.at({105, y})) << y;
        EXPECT_THAT(shot.at({105, y}), isColor(y < 120 ? 1 : 0, 0, 0)) << y;
    }
    // A damaged picture faults in fromPng() itself, with no draw needed, and the message carries
    // the name passed in.
    EXPECT_THAT([] { Texture::fromPng("not a picture", "a test picture"); },
                testing::ThrowsMessage<Fault>(testing::HasSubstr("a test picture cannot be read")));
}

// A window's first frame reads every new picture it meets side by side: each still shows its own pixels, the right
// way up and at every level.
TEST(Texture, PicturesReadTogetherEachShowTheirOwnPixels) {
    const auto pngOf = [](glm::ivec2 size, Color top, Color bottom) {
        std::vector<std::uint8_t> pixels;
        for (int y = 0; y < size.y; ++y) {
            // Rounded first because the cast cuts off the fraction: 254.99 would become 254.
            const glm::u8vec4 color = glm::u8vec4(glm::round((y < size.y / 2 ? top : bottom).vec() * 255.f));
            for (int x = 0; x < size.x; ++x) pixels.insert(pixels.end(), {color.r, color.g, color.b, 255});
        }
        std::string png;
        const auto append = [](void* to, void* data, int count) {
            static_cast<std::string*>(to)->append(static_cast<const char*>(data), count);
        };
        stbi_write_png_to_func(append, &png, size.x, size.y, 4, pixels.data(), size.x * 4);
        return Texture::fromPng(png, "a test picture");
    };
    const std::vector<Color> colors{Color::rgb(0xff0000), Color::rgb(0x00ff00), Color::rgb(0x0000ff),
                                    Color::rgb(0xffff00), Color::rgb(0x00ffff), Color::rgb(0xff00ff)};
    std::vector<std::shared_ptr<Texture>> pictures;
    for (size_t i = 0; i < colors.size(); ++i) {
        // Widths run 8, 16, 32, and each lower colour is the next picture's upper one, wrapping
        // round so that the last is magenta over red. No two pictures share a pair, so a mix-up
        // would show.
        pictures.push_back(pngOf({8 << (i % 3), 8}, colors[i], colors[(i + 1) % colors.size()]));
    }
    const Snapshot shot = Sheet::capture([&](SpriteBatch& batch) {
        for (size_t i = 0; i < pictures.size(); ++i) {
            const float left = 20 + 60 * static_cast<float>(i);
            batch.rect(*pictures[i], Mat4(1), {{left, 100}, {left + 40, 140}}, wholeTexture, {});
            // One pixel for the whole picture: its smallest level, the mean of its two halves.
            batch.rect(*pictures[i], Mat4(1), {{left, 200}, {left + 1, 201}}, wholeTexture, {});
        }
    });
    for (size_t i = 0; i < pictures.size(); ++i) {
        const int left = 20 + 60 * static_cast<int>(i);
        const Vec4 top = colors[i].vec();
        const Vec4 bottom = colors[(i + 1) % colors.size()].vec();
        // A picture in memory has its top row at v = 0, which is drawn at the bottom of the rectangle.
        EXPECT_THAT(shot.at({left + 20, 105}), isColor(top.r, top.g, top.b)) << i;
        EXPECT_THAT(shot.at({left + 20, 135}), isColor(bottom.r, bottom.g, bottom.b)) << i;
        const Vec4 mean = (top + bottom) / 2.f;
        EXPECT_THAT(shot.at({left, 200}), isColor(mean.r, mean.g, mean.b)) << i;
        EXPECT_TRUE(pictures[i]->isUploaded()) << i;
    }
}

TEST(SpriteBatch, DrawsEachModeAndClips) {
    const Texture halfRed({1, 1}, Texture::Format::Rgba, {255, 0, 0, 128});
    Texture field({2, 1}, Texture::Format::Single);
    field.update({1, 0}, {1, 1}, std::array<std::uint8_t, 1>{255});
    const Snapshot shot = Sheet::capture([&](SpriteBatch& batch) {
        batch.rect(Texture::white(), Mat4(1), {{0, 0}, {540, 960}}, wholeTexture, {0, 0, 1, 1});
        batch.rect(halfRed, Mat4(1), {{0, 0}, {99, 99}}, wholeTexture, {});
        batch.rect(halfRed, Mat4(1), {{100, 0}, {199, 99}}, wholeTexture, {}, SpriteMode::Additive);
        batch.rect(halfRed, Mat4(1), {{200, 0}, {299, 99}}, wholeTexture, {0, 1, 0, 1}, SpriteMode::Flat);
        // The field rises from 0 to 1 over the first hundred pixels; the clip must not stretch it.
        batch.setClip(Rect{{10, 100}, {80, 200}});
        // The two texel centres, at u = 0.25 and 0.75, fall on x = 0 and 100, so filtering between
        // them gives a field value of x / 100.
        const auto corner = [](float x, float y) {
            return SpriteVertex{{x, y, 0}, {0.25f + x / 200, 0}, Color::white(), Color::red(), 0.25f};
        };
        batch.quad(field, {corner(0, 100), corner(100, 100), corner(100, 200), corner(0, 200)}, SpriteMode::Glyph);
    });
    // Over blue, an alpha of about one half leaves half of each colour; additive keeps the blue
    // whole; flat takes the given green and only the alpha of the texture.
    EXPECT_THAT(shot.at({50, 50}), isColor(0.5f, 0, 0.5f));
    EXPECT_THAT(shot.at({150, 50}), isColor(0.5f, 0, 1));
    EXPECT_THAT(shot.at({250, 50}), isColor(0, 0.5f, 0.5f));
    // Red shows from 0.25 to 0.5 and white above that: 22 falls short, 47 is red, 53 white, and 83
    // lies beyond the clip's edge at 80. Had the clip stretched the field, 47 would read (47 - 10)
    // / 70 = 0.53 and come out white.
    EXPECT_THAT(shot.at({22, 150}), isColor(0, 0, 1));
    EXPECT_THAT(shot.at({47, 150}), isColor(1, 0, 0));
    EXPECT_THAT(shot.at({53, 150}), isColor(1, 1, 1));
    EXPECT_THAT(shot.at({83, 150}), isColor(0, 0, 1));
}

}  // namespace
