/*
 * Checks how a canvas fits the window, where it stands in the world, in which order its nodes are
 * listed and drawn, and what they inherit from groups and masks. The first tests ask the canvas
 * for sizes, bounds and entries; the later ones capture a picture and look at single pixels.
 * Points are in design units from the middle of a design of 1080 x 1920, which the default screen
 * shows at half size. Pixels that nothing covers are black from the backdrop, so a fade can be
 * read straight from the colour.
 */
#include "engine/canvas/Canvas.h"

#include "CanvasTestSupport.h"
#include "engine/canvas/SortingOverride.h"
#include "engine/core/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/CanvasDrawable.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"

namespace {

TEST(Canvas, FitsEveryWindowShape) {
    struct Case {
        glm::ivec2 screen;
        // Empty leaves the choice to the canvas; 1 goes by the window's height.
        std::optional<float> match;
        Vec2 size;
        float pixelsPerUnit;
    };
    // At 540 x 1200 the width allows 540 / 1080 = 0.5 and the height 1200 / 1920 = 0.625: left
    // alone the canvas takes the smaller and grows to 2400 tall, while a match of 1 takes the
    // larger and narrows to 864. At 1920 x 1080 the height decides with 0.5625, the width stops at
    // 1440, and a match of 0 changes nothing.
    const Case cases[] = {
        {{540, 960}, {}, {1080, 1920}, 0.5f},       {{540, 1200}, {}, {1080, 2400}, 0.5f},
        {{540, 1200}, 1.f, {864, 1920}, 0.625f},    {{1920, 1080}, {}, {1440, 1920}, 0.5625f},
        {{1920, 1080}, 0.f, {1440, 1920}, 0.5625f},
    };
    Canvas& canvas = make(R"(<Node component="Canvas"/>)").get<Canvas>();
    for (const Case& each : cases) {
        // No frame is run between this change and the checks below.
        Device::current().screenSize = each.screen;
        canvas.setMatch(each.match);
        SCOPED_TRACE(testing::Message() << each.screen.x << 'x' << each.screen.y);
        EXPECT_THAT(canvas.node().size(), IsNear(each.size, 0.5f));
        EXPECT_NEAR(canvas.pixelsPerUnit(), each.pixelsPerUnit, 1e-4f);
        // The canvas's corners are the window's, or those of a column in its middle.
        const Vec2 half = each.size / 2.f;
        EXPECT_THAT(Canvas::localToScreen(canvas.node(), half),
                    IsNear(Vec2(each.screen) / 2.f + half * each.pixelsPerUnit, 0.5f));
        EXPECT_THAT(Canvas::screenToLocal(canvas.node(), Vec2(each.screen) / 2.f + Vec2(10, -20)),
                    IsNear(Vec2(10, -20) / each.pixelsPerUnit, 0.01f));
    }
}

TEST(Canvas, StandsInTheWorldOfTheInterfaceCamera) {
    Node& ui = make(
        R"(<Node component="Canvas"><Node name="Corner" anchor="top-right" pivot="top-right" size="108,192"/></Node>)");
    const Camera& camera = *ui.get<Canvas>().camera();
    EXPECT_FLOAT_EQ(camera.orthographicSize(), 5);
    // A size of 5 makes the view 10 units tall and, on this screen, 5.625 wide, so the sides are
    // at 2.8125. The middle is at a height of 15.5.
    const Rect whole = Canvas::worldBounds(ui);
    EXPECT_THAT(whole.min, IsNear(Vec2(-2.8125f, 10.5f), 1e-3f));
    EXPECT_THAT(whole.max, IsNear(Vec2(2.8125f, 20.5f), 1e-3f));
    // A tenth of the design's height is a world unit.
    const Rect corner = Canvas::worldBounds(ui.child("Corner"));
    EXPECT_THAT(corner.size(), IsNear(Vec2(0.5625f, 1), 1e-3f));
    EXPECT_THAT(Vec2(ui.get<Canvas>().screenToWorld({540, 960})), IsNear(corner.max, 1e-3f));

    // A tall window shows more of the world, at the same scale.
    Device::current().screenSize = {540, 1200};
    Scene::runFrame(0.01);
    EXPECT_THAT(Canvas::worldBounds(ui.child("Corner")).size(), IsNear(Vec2(0.5625f, 1), 1e-3f));
    // The design is now 2400 tall, which is 12.5 units, so its top is 6.25 above the middle.
    EXPECT_NEAR(Canvas::worldBounds(ui).max.y, 15.5f + 6.25f, 1e-3f);
}

TEST(Canvas, ListsNodesBackToFrontWithWhatTheyInherit) {
    Node& ui = make(R"(
        <Node name="UI" component="Canvas">
          <Node name="Panel" component="Group" opacity="0.5" blocksTouches="false">
            <Add component="ClipMask"/>
            <Node name="Popup" component="SortingOverride" order="2" size="100,100"/>
            <Node name="Row" size="200,200">
              <Node name="Dot" component="Group" opacity="0.5" size="10,10"/>
            </Node>
            <Node name="Hidden" component="Group" active="false"/>
          </Node>
          <Node name="Top" component="Group"/>
        </Node>)");
    // Gives the mask an area, which the clip of the nodes inside it is compared with.
    ui.child("Panel").setSize({400, 400});
    std::vector<std::string> names;
    for (const Canvas::Entry& entry : Canvas::entries()) names.push_back(entry.node->name());
    // Nodes without components are passed through, but what they hold is listed.
    EXPECT_THAT(names, testing::ElementsAre("UI(Clone)", "Panel", "Dot", "Top", "Popup"));

    // Kept in a variable, because the references below point into it.
    const std::vector<Canvas::Entry> entries = Canvas::entries();
    const CanvasContext& dot = entries[2].context;
    // The opacities of Panel and Dot multiply: 0.5 * 0.5.
    EXPECT_FLOAT_EQ(dot.tint.a, 0.25f);
    EXPECT_FALSE(dot.blocksTouches);
    EXPECT_EQ(dot.clip, Canvas::worldBounds(ui.child("Panel")));
    // Top is a sibling of Panel and takes nothing from it.
    EXPECT_TRUE(entries[3].context.blocksTouches);
    const CanvasContext& popup = entries[4].context;
    EXPECT_EQ(popup.order, 2);
    // An override leaves the mask around it but still fades with its group. Its order of 2 also
    // puts Popup last in the list, after Top.
    EXPECT_EQ(popup.clip, noClip());
    EXPECT_FLOAT_EQ(popup.tint.a, 0.5f);
}

TEST(Canvas, DrawsSiblingsInOrderAndOverridesOnTop) {
    Node& ui = makeCanvas(R"(
        <Node name="Red" component="Image" color="#ff0000" at="-100,0" size="400,400"/>
        <Node name="Green" component="Image" color="#00ff00" at="100,0" size="400,400"/>
        <Node name="Mask" component="ClipMask" at="0,-600" size="200,200">
          <Node name="Big" component="Image" color="#0000ff" size="600,600"/>
          <Node name="Free" component="Image" color="#ffffff" at="0,-200" size="100,100">
            <Add component="SortingOverride" order="1"/>
          </Node>
        </Node>)");
    Snapshot shot = Renderer::capture();
    // Red reaches from -300 to 100 and Green from -100 to 300, so both cover the middle and the
    // later sibling wins.
    EXPECT_THAT(pixelAt(shot, {0, 0}), isColor(0, 1, 0));
    EXPECT_THAT(pixelAt(shot, {-250, 0}), isColor(1, 0, 0));
    EXPECT_THAT(pixelAt(shot, {0, -600}), isColor(0, 0, 1));
    // Big would reach 300 to the side, but the mask ends at 100.
    EXPECT_THAT(pixelAt(shot, {150, -600}), isColor(0, 0, 0));
    // Out of the mask and in front of all.
    EXPECT_THAT(pixelAt(shot, {0, -800}), isColor(1, 1, 1));

    // An override added at run time counts from the next capture, and lifts Red over its later
    // sibling.
    ui.child("Red").add<SortingOverride>().setOrder(1);
    shot = Renderer::capture();
    EXPECT_THAT(pixelAt(shot, {0, 0}), isColor(1, 0, 0));
}

TEST(Canvas, GroupsFadeAndGreyTheirSubtree) {
    make(R"(<Node component="Canvas" order="1">
              <Node component="Group" opacity="0.5">
                <Node component="Group" opacity="0.5">
                  <Node component="Image" at="-200,0" size="200,200"/>
                </Node>
              </Node>
              <Node component="Image" grey="true" color="#ff0000" at="200,0" size="200,200"/>
            </Node>)");
    // Under the first canvas, which has the lower order.
    makeCanvas("");
    const Snapshot shot = Renderer::capture();
    // White at 0.5 * 0.5 over black. The grey of pure red is its share of the brightness, 0.299.
    EXPECT_THAT(pixelAt(shot, {-200, 0}), isColor(0.25f, 0.25f, 0.25f));
    EXPECT_THAT(pixelAt(shot, {200, 0}), isColor(0.299f, 0.299f, 0.299f));
}

/// Stands for particles among interface nodes: a white square far larger than its node.
class Splash : public Component, public CanvasDrawable {
public:
    // The opacity of the groups around comes as an argument and has to be put into the colour
    // here; the clip does not, and is left to the caller.
    void draw(SpriteBatch& batch, float opacity) override {
        batch.rect(Texture::white(), node().worldMatrix(), {Vec2(-400), Vec2(400)}, {{0, 0}, {1, 1}},
                   Color::white().withAlpha(opacity));
    }
};

TEST(Canvas, GivesDrawablesTheirTurnFadedAndClipped) {
    Node& ui = makeCanvas(R"(
        <Node name="Under" component="Image" color="#ff0000" size="100,100" at="0,300"/>
        <Node component="Group" opacity="0.5">
          <Node component="ClipMask" size="400,400">
            <Node name="Splash"/>
          </Node>
        </Node>
        <Node name="Over" component="Image" color="#00ff00" size="100,100"/>)");
    // Added in code, since Splash is not registered under a name that a template could use. The
    // path finds the node at any depth.
    ui.child("//Splash").add<Splash>();
    const Snapshot shot = Renderer::capture();
    // The square reaches 400 from the middle, but the mask cuts it at 200: (150, 150) shows it at
    // half opacity, while Under at (0, 300) and the backdrop at (250, 0) stay as they were.
    EXPECT_THAT(pixelAt(shot, {150, 150}), isColor(0.5f, 0.5f, 0.5f));
    EXPECT_THAT(pixelAt(shot, {0, 0}), isColor(0, 1, 0));
    EXPECT_THAT(pixelAt(shot, {0, 300}), isColor(1, 0, 0));
    EXPECT_THAT(pixelAt(shot, {250, 0}), isColor(0, 0, 0));
}

}  // namespace
