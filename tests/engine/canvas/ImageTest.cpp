/*
 * Renders images and reads single pixels back to check nine-slice borders, sizing, aspect and
 * partial fills. The tests build a small canvas from markup, change the image through setters or
 * fields, and then capture it. A snapshot is a still, so a later change shows only in a new
 * capture. Points are in canvas units from the centre with y upwards, and black means that nothing
 * was drawn there.
 */
#include "engine/canvas/Image.h"

#include "CanvasTestSupport.h"
#include "engine/render/Picture.h"
#include "engine/render/Texture.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"

namespace {

/// A square picture of `size` units: a red frame `border` pixels wide round green, on a texture of `pixels` a side.
struct FramedPicture {
    FramedPicture(int pixels, int border, float size)
        : texture({pixels, pixels}, Texture::Format::Rgba, paint(pixels, border)) {
        // Borders are in units, not pixels: 8 of 32 pixels on an 80 unit picture give 80 * 8 / 32
        // = 20.
        picture = {
            .path = "Test/Frame", .texture = &texture, .size = Vec2(size), .borders = Vec4(size * border / pixels)};
    }

    static std::vector<std::uint8_t> paint(int pixels, int border) {
        std::vector<std::uint8_t> rgba;
        for (int y = 0; y < pixels; ++y) {
            for (int x = 0; x < pixels; ++x) {
                // The smallest distance to any of the four edges decides, so a border of 0 leaves
                // no frame and the picture is all green.
                const bool frame = std::min({x, y, pixels - 1 - x, pixels - 1 - y}) < border;
                rgba.insert(rgba.end(), {std::uint8_t(frame ? 255 : 0), std::uint8_t(frame ? 0 : 255), 0, 255});
            }
        }
        return rgba;
    }

    // The picture points at this member, so a copy of the struct would still refer to the texture
    // of the one it was copied from.
    Texture texture;
    Picture picture;
};

TEST(Image, NineSliceKeepsItsBordersAtAnySize) {
    const FramedPicture framed(32, 8, 80);
    Node& ui = makeCanvas(R"(<Node name="Frame" component="Image" size="400,200"/>)");
    Image& image = ui.child<Image>("Frame");
    image.setPicture(&framed.picture);

    // Borders of 20 units on every side, however far the middle stretches.
    Snapshot shot = Renderer::capture();
    // The node spans -200 to 200, so this point is 6 units in, inside the border, and the next is
    // 40 in, past it.
    EXPECT_THAT(pixelAt(shot, {-194, 0}), isColor(1, 0, 0));
    EXPECT_THAT(pixelAt(shot, {-160, 0}), isColor(0, 1, 0));
    EXPECT_THAT(pixelAt(shot, {0, 94}), isColor(1, 0, 0));
    EXPECT_THAT(pixelAt(shot, {0, 60}), isColor(0, 1, 0));
    EXPECT_THAT(pixelAt(shot, {194, -94}), isColor(1, 0, 0));

    Fields(image).set("borderScale", "2");
    shot = Renderer::capture();
    // Borders are now 40 units wide: 30 units in is still red, 60 units in is green.
    EXPECT_THAT(pixelAt(shot, {-170, 0}), isColor(1, 0, 0));
    EXPECT_THAT(pixelAt(shot, {-140, 0}), isColor(0, 1, 0));

    // Squeezed below its borders, the frame shares the room as the picture does.
    ui.child("Frame").setSize({40, 200});
    shot = Renderer::capture();
    // Two borders of 40 cannot fit in a width of 40, so each gets 20. The point at -24 is outside
    // the node.
    EXPECT_THAT(pixelAt(shot, {-14, 0}), isColor(1, 0, 0));
    EXPECT_THAT(pixelAt(shot, {0, 0}), testing::Not(isColor(0, 0, 0)));
    EXPECT_THAT(pixelAt(shot, {-24, 0}), isColor(0, 0, 0));
}

TEST(Image, TakesThePictureSizeAndKeepsItsShape) {
    const FramedPicture framed(4, 0, 80);
    Node& ui = makeCanvas(R"(<Node name="Free"/><Node name="Held" size="400,100"/>)");
    Image& free = ui.child("Free").add<Image>();
    free.setPicture(&framed.picture);
    EXPECT_EQ(ui.child("Free").size(), Vec2(80));

    Image& held = ui.child("Held").add<Image>();
    held.setPicture(&framed.picture);
    // In 400 by 100 the square is drawn 100 wide, from -50 to 50, so -70 stays empty although it
    // is inside the node.
    held.setKeepAspect(true);
    held.setFlat(true);
    held.setColor(Color::rgb(0x0000ff));
    EXPECT_EQ(ui.child("Held").size(), Vec2(400, 100));
    // Moved clear of the other image, which is also at the centre.
    held.node().setAnchoredPosition({0, 400});
    const Snapshot shot = Renderer::capture();
    EXPECT_THAT(pixelAt(shot, {0, 0}), isColor(0, 1, 0));
    EXPECT_THAT(pixelAt(shot, {0, 400}), isColor(0, 0, 1));
    EXPECT_THAT(pixelAt(shot, {-70, 400}), isColor(0, 0, 0));
}

/// The share of a box of the design, 400 x 400 at the centre, that is drawn white.
float whiteShare(const Snapshot& shot) {
    int white = 0;
    // These 200 by 200 pixels stand for 400 by 400 units, so the bounds depend on the size of the
    // capture.
    for (int y = 380; y < 580; ++y) {
        for (int x = 170; x < 370; ++x) white += shot.at({x, y}).r > 0.5f;
    }
    return white / (200.f * 200);
}

TEST(Image, FillsCoverTheirShareFromTheirOrigin) {
    struct Case {
        const char* fields;
        Vec2 filled;
        Vec2 empty;
        float share;
    };
    // Radial fills start at the top and run clockwise unless told otherwise. From the left, 0.6
    // passes the top and the right and ends in the lower right, so the lower left stays empty.
    const Case cases[] = {
        {R"(fill="horizontal" fillAmount="0.25")", {-150, 0}, {-50, 0}, 0.25f},
        {R"(fill="horizontal" fillAmount="0.25" fillOrigin="right")", {150, 0}, {50, 0}, 0.25f},
        {R"(fill="vertical" fillAmount="0.25" fillOrigin="top")", {0, 150}, {0, 50}, 0.25f},
        {R"(fillAmount="0.5")", {-50, 0}, {50, 0}, 0.5f},
        {R"(fill="radial" fillAmount="0.25")", {100, 100}, {-100, 100}, 0.25f},
        {R"(fill="radial" fillAmount="0.25" clockwise="false")", {-100, 100}, {100, 100}, 0.25f},
        {R"(fill="radial" fillAmount="0.6" fillOrigin="left")", {-100, 100}, {-100, -100}, 0.6f},
        {R"(fill="radial" fillAmount="0.9" fillOrigin="bottom")", {-100, -100}, {10, -180}, 0.9f},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.fields);
        Node& ui = makeCanvas(std::string(R"(<Node component="Image" size="400,400" )") + each.fields + "/>");
        const Snapshot shot = Renderer::capture();
        EXPECT_THAT(pixelAt(shot, each.filled), isColor(1, 1, 1));
        EXPECT_THAT(pixelAt(shot, each.empty), isColor(0, 0, 0));
        EXPECT_NEAR(whiteShare(shot), each.share, 0.01f);
        // Cleared before the next case, whose empty point and share would otherwise pick up this
        // image's white.
        ui.destroy();
        Scene::runFrame(0.01);
    }
}

}  // namespace
