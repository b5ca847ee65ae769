#include "engine/canvas/Label.h"

#include "CanvasTestSupport.h"
#include "engine/scene/Scene.h"

namespace {

Label& makeLabel(const std::string& fields) {
    return makeCanvas(R"(<Node name="Text" component="Label" )" + fields + "/>").child<Label>("Text");
}

TEST(Label, FitSizesTheNodeToTheText) {
    // Fitted at the end of the frame, with no call from anyone.
    Label& wide = makeLabel(R"(value="Collect them all" fit="width" size="10,60")");
    Scene::runFrame(0.01);
    EXPECT_NEAR(wide.node().size().x, wide.preferredSize().x, 0.01f);
    EXPECT_GT(wide.node().size().x, 200);
    EXPECT_FLOAT_EQ(wide.node().size().y, 60);
    EXPECT_FLOAT_EQ(wide.drawnFontSize(), 40);

    // Up to the widest it may be, then it wraps and grows downwards.
    Label& both = makeLabel(R"(value="Collect them all before the tide goes out" fit="both" maxWidth="300")");
    both.fitNode();
    EXPECT_FLOAT_EQ(both.node().size().x, 300);
    const float lines = both.node().size().y / 50;
    EXPECT_GE(lines, 2.f);
    EXPECT_FLOAT_EQ(lines, std::round(lines));
    EXPECT_FLOAT_EQ(both.drawnFontSize(), 40);

    both.setText("Go");
    both.fitNode();
    EXPECT_LT(both.node().size().x, 100);
    EXPECT_FLOAT_EQ(both.node().size().y, 50);

    // In a row, the labels take their sizes before the row places them.
    Node& row = makeCanvas(R"(<Node name="Row" component="RowLayout" fit="width" spacing="10" size="0,50">
                                <Node name="A" component="Label" value="One" fit="width" size="0,50"/>
                                <Node name="B" component="Label" value="Three" fit="width" size="0,50"/>
                              </Node>)")
                    .child("Row");
    Scene::runFrame(0.01);
    const Node& a = row.child("A");
    const Node& b = row.child("B");
    EXPECT_GT(b.size().x, a.size().x);
    EXPECT_NEAR(row.size().x, a.size().x + b.size().x + 10, 0.01f);
    EXPECT_NEAR(b.localPosition().x - a.localPosition().x, (a.size().x + b.size().x) / 2 + 10, 0.01f);
}

TEST(Label, ShrinksToItsRectangleAndPlacesTheCaretByItsAlignment) {
    Label& label = makeLabel(R"(value="A very long title for such a small box" size="200,60" fontSize="60")");
    EXPECT_LT(label.drawnFontSize(), 60);
    const Vec2 full = label.preferredSize();
    EXPECT_GT(full.x, 200);

    // A one-line text, centred: it starts left of the pivot as far as it ends right of it.
    label.setText("Hello");
    label.node().setSize({300, 80});
    label.setAlign(Align::Center);
    EXPECT_FLOAT_EQ(label.drawnFontSize(), 60);
    EXPECT_NEAR(label.caretX(0), -label.caretX(5), 0.01f);
    label.setAlign(Align::Left);
    EXPECT_FLOAT_EQ(label.caretX(0), -150);
    label.setAlign(Align::BottomRight);
    EXPECT_FLOAT_EQ(label.caretX(5), 150);
}

TEST(Label, DrawsWhiteLettersInsideAnInkOutlineWithALipBelow) {
    // A capital I is a plain bar, so its middle, its outline and what is around it are easy to find.
    makeCanvas(R"(<Node name="Back" component="Image" anchor="fill" color="#3080e0"/>
                  <Node component="Label" value="I" fontSize="400" outline="0.1" lip="0.1" outlineColor="#0b2a4a"
                        size="600,600"/>
                  <Node component="Label" value="&lt;color=#ff0000&gt;I&lt;/color&gt;" fontSize="400" at="0,-600"
                        size="600,600"/>
                  <Node component="Label" value="I" fontSize="400" outline="0.1" lip="0.1" outlineColor="#0b2a4a"
                        color="#ffffff80" at="0,600" size="600,600"/>)");
    const Snapshot shot = Renderer::capture();
    const Color ink = Color::rgb(0x0b2a4a);
    const auto isInk = isColor(ink.r, ink.g, ink.b);
    EXPECT_THAT(pixelAt(shot, {0, 0}), isColor(1, 1, 1));
    // Beside the bar, within the outline; further out, the background.
    EXPECT_THAT(pixelAt(shot, {45, 0}), isInk);
    EXPECT_THAT(pixelAt(shot, {-45, 0}), isInk);
    EXPECT_THAT(pixelAt(shot, {110, 0}), isColor(0.19f, 0.5f, 0.88f));
    // Along the bar's middle, the ink reaches further below the letter than above it: that is the lip.
    const auto inkAlong = [&](float direction) {
        float length = 0;
        for (int step = 0; step < 150; ++step) {
            const float y = 2.f * static_cast<float>(step);
            length += pixelAt(shot, {0, y * direction}).b < 0.6f ? 2 : 0;
        }
        return length;
    };
    EXPECT_NEAR(inkAlong(1), 40, 6);
    EXPECT_NEAR(inkAlong(-1), 80, 8);

    EXPECT_THAT(pixelAt(shot, {0, -600}), isColor(1, 0, 0));

    // Half faded, the letter and its outline each let half the background through, and nothing shows through them.
    const Color background = Color::rgb(0x3080e0);
    const auto halfway = [&](Color color) {
        const Vec4 mixed = glm::mix(color.vec(), background.vec(), 0.5f);
        return isColor(mixed.r, mixed.g, mixed.b);
    };
    EXPECT_THAT(pixelAt(shot, {0, 600}), halfway(Color::white()));
    EXPECT_THAT(pixelAt(shot, {45, 600}), halfway(ink));
}

}  // namespace
