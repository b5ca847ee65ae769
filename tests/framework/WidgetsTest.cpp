/*
 * Builds widgets from scene XML on a test canvas, sends them touches or calls, lets set amounts of
 * time pass and reads scale, text and activity back. Frames carry the animations forward, so the
 * times given to frame decide which point of a movement is checked. Toasts are sent through
 * MyTools and arrive at the UITips node in the scene. The later tests cover parts that depend on
 * the screen or canvas size, which is why some set the device size before building.
 */
#include <gmock/gmock.h>

#include <functional>
#include <utility>

#include "engine/canvas/CanvasFixture.h"
#include "engine/canvas/GridLayout.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/PointerEvent.h"
#include "engine/canvas/ScrollView.h"
#include "engine/canvas/Toggle.h"
#include "engine/core/Clock.h"
#include "engine/core/Device.h"
#include "engine/render/Picture.h"
#include "framework/core/MyTools.h"
#include "framework/core/Utils.h"
#include "framework/localization/LocalizationConfigText.h"
#include "framework/widgets/ClickThrough.h"
#include "framework/widgets/ContentSelfAdaption.h"
#include "framework/widgets/FitScreen.h"
#include "framework/widgets/NeedAdaptation.h"
#include "framework/widgets/ScrollRectHelper.h"
#include "framework/widgets/UIAnimation.h"
#include "framework/widgets/UITips.h"
#include "framework/widgets/VeyADButton.h"
#include "framework/widgets/VeyImageState.h"
#include "framework/widgets/VeyProgres.h"

namespace {

using testing::ElementsAre;

class WidgetsTest : public CanvasFixture {
protected:
    // Keys come back as their own text, except the one with a place for a number, so a label can
    // be compared with the key that was sent.
    WidgetsTest() {
        LocalizationHelper::Init(
            [](const std::string& key, std::string_view) { return key == "ui_left" ? "{0}% left" : key; },
            [](Language) { return Language::English; });
    }
};

TEST_F(WidgetsTest, AButtonShrinksWhileHeldAndOnlyThePrimaryButtonClicks) {
    auto& button = make(R"(<Node name="Buy" component="VeyButton" size="300,120"/>)").get<VeyButton>();
    int clicks = 0;
    button.onClick.subscribe(&button, [&] { ++clicks; });
    frame();
    const Vec2 at = screenPoint(button.node());
    down(at);
    frame(0.3);
    EXPECT_FLOAT_EQ(button.node().localScale().x, 0.9f);
    // The pointer leaves the button while still held, which already restores the scale. Releasing
    // out there must not count as a click.
    moveTo(at + Vec2(400, 0));
    frame(0.3);
    EXPECT_FLOAT_EQ(button.node().localScale().x, 1);
    up(at + Vec2(400, 0));
    frame(0.3);
    EXPECT_FLOAT_EQ(button.node().localScale().x, 1);
    EXPECT_EQ(clicks, 0);

    PointerEvent right;
    right.button = PointerButton::Secondary;
    // The handler is called directly because tap presses with the primary button.
    button.onPointerClick(right);
    EXPECT_EQ(clicks, 0);
    tap(button.node());
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetsTest, AVideoButtonPulsesAgainAfterAPress) {
    auto& button = make(R"(<Node name="Video" component="VeyADButton" size="300,120"/>)").get<VeyADButton>();
    frame(0.5);
    EXPECT_NEAR(button.node().localScale().x, 1.05f, 0.005f);
    frame(0.5);
    EXPECT_NEAR(button.node().localScale().x, 1, 0.005f);
    button.ToNormal();
    // The first 0.2 seconds take the button back to its normal size, and the next 0.5 reach the
    // peak of a new pulse, as in the first half second above.
    frame(0.2 + 0.5);
    EXPECT_NEAR(button.node().localScale().x, 1.05f, 0.01f);
}

TEST_F(WidgetsTest, ABarFillsItsShareAndLightsTheMarksItPassed) {
    Node& bar = make(R"(<Node name="Bar" size="800,50">
        <Node name="Fill" component="Image" size="800,50"/>
        <Node name="Left" component="Label" size="200,50"><Add component="LocalizationConfigText" localizationKey="ui_left"/></Node>
        <Node name="Mark" component="Toggle" size="20,20"/>
        <Add component="VeyProgres" progresImage="Fill" remainingText="Left" piecewiseSign="Mark"/>
      </Node>)");
    auto& progress = bar.get<VeyProgres>();
    // A share above 1 is held at a full bar, which leaves 0%.
    progress.updateProgres(1.5f);
    EXPECT_FLOAT_EQ(bar.child<Image>("Fill").fillAmount(), 1);
    EXPECT_EQ(bar.child<Label>("Left").text(), "0% left");
    // What remains is 66.7%, and the text cuts the fraction off where rounding would give 67.
    progress.updateProgres(0.333f);
    EXPECT_EQ(bar.child<Label>("Left").text(), "66% left");

    // Four pieces of an 800 wide bar put the marks at the ends, 200 apart. At one half the bar
    // stands exactly on the mark at 400, and reaching a mark is enough to light it.
    progress.setPiecewiseNum(4);
    progress.updateProgres(0.5f);
    std::vector<float> places;
    std::vector<bool> lit;
    for (const auto& mark : progress.marks()) {
        places.push_back(mark->node().anchoredPosition().x);
        lit.push_back(mark->isOn());
    }
    EXPECT_THAT(places, ElementsAre(200, 400, 600, 800));
    EXPECT_THAT(lit, ElementsAre(true, true, false, false));
    progress.setPiecewiseNum(2);
    // Surplus marks are hidden and kept, so index 3 is still valid after the number drops to two.
    EXPECT_FALSE(progress.marks()[3]->node().activeSelf());
}

TEST_F(WidgetsTest, PagesAreCountedFromTheContentAndADragSnapsToTheFirstOfTwoNearOnes) {
    const auto pages = [&](int children) {
        Node& list = make(R"(<Node name="List" component="ScrollView" horizontal="true" vertical="false"
            content="Viewport/Content" size="600,300">
            <Node name="Viewport" anchor="fill"><Node name="Content" size="3000,300"/></Node>
            <Add component="ScrollRectHelper"/></Node>)");
        // The content stays 3000 wide however many items it gets, so it is the number of children
        // that makes three pages out of 25 and a single one out of 10.
        for (int child = 0; child < children; ++child) Node::create("Item", &list.child("Viewport/Content"));
        auto& helper = list.get<ScrollRectHelper>();
        helper.CalcListPageValue();
        return &helper;
    };
    ScrollRectHelper& three = *pages(25);
    EXPECT_THAT(three.pages(), ElementsAre(0, 0.5, 1));
    EXPECT_EQ(three.PageText(), "1/3");
    std::vector<int> heard;
    three.OnIndexSwitch.subscribeForever([&](int page) { heard.push_back(page); });
    three.PressRight();
    three.PressRight();
    three.PressRight();
    EXPECT_EQ(three.PageText(), "3/3");
    three.SwitchPage(7);
    // 0.25 lies exactly between the pages at 0 and 0.5, and the tie goes to the first. The drag
    // has no movement of its own, so only this position decides.
    three.get<ScrollView>().setHorizontalPosition(0.25f);
    three.onBeginDrag({});
    three.onEndDrag({});
    // The first two presses give 1 and 2. The press past the end and the request for page 7 add
    // just one more 2 between them, and the drag ends on 0.
    EXPECT_THAT(heard, ElementsAre(1, 2, 2, 0));
    EXPECT_THAT(pages(10)->pages(), ElementsAre(0));
}

TEST_F(WidgetsTest, ASecondToastStartsOverAndGoesASecondAfterIt) {
    Node& tips = make(R"(<Node name="Tips" component="UITips">
        <Node name="OperTips" size="600,100">
          <Node name="Text" component="Label" size="600,100"><Add component="LocalizationConfigText"/></Node>
        </Node></Node>)");
    Node& toast = tips.child("OperTips");
    EXPECT_FALSE(toast.activeSelf());
    MyTools::sendGaomeTips("ui_first");
    frame(0.6);
    MyTools::sendGaomeTips("ui_second");
    EXPECT_EQ(toast.localScale(), Vec3(2));
    EXPECT_EQ(toast.child<Label>("Text").text(), "ui_second");
    // This is 1.5 seconds after the first toast but only 0.9 after the second. The toast is still
    // there only if the first one's end was called off; 0.2 seconds later the second has had its
    // own full second.
    frame(0.9);
    EXPECT_TRUE(toast.activeSelf());
    EXPECT_NEAR(toast.localScale().x, 1, 1e-3);
    frame(0.2);
    EXPECT_FALSE(toast.activeSelf());
}

TEST_F(WidgetsTest, ToastsAndPopsRunOnRealTimeWhileGameTimeIsPausedOrHeld) {
    Node& tips = make(R"(<Node name="Tips" component="UITips">
        <Node name="OperTips" size="600,100">
          <Node name="Text" component="Label" size="600,100"><Add component="LocalizationConfigText"/></Node>
        </Node></Node>)");
    Node& toast = tips.child("OperTips");
    Node& panel = make(R"(<Node name="Panel" component="UIAnimation" size="400,300"/>)");
    auto& pop = panel.get<UIAnimation>();
    // A time scale of 0 and a held clock are separate ways to stop the game, and either could
    // freeze an animation that runs on game time.
    const std::pair<const char*, std::function<void(bool)>> stops[] = {
        {"paused", [](bool stop) { Clock::setTimeScale(stop ? 0 : 1); }},
        {"held", [](bool stop) { Clock::setHeld(stop); }},
    };
    for (const auto& [name, stop] : stops) {
        stop(true);
        MyTools::sendGaomeTips("ui_first");
        pop.show();
        frame(0.3);
        EXPECT_NEAR(panel.localScale().x, 1, 1e-3) << name << ": popped in";
        pop.close();
        frame(0.1);
        EXPECT_FALSE(panel.activeSelf()) << name << ": popped out";
        // Together with the 0.4 seconds before, this is well past the one second a toast stays.
        frame(2);
        EXPECT_FALSE(toast.activeSelf()) << name << ": the toast went";
        // Time has to run again before the next case, or its stop would be added to this one.
        stop(false);
    }
}

TEST_F(WidgetsTest, AStateOutsideThePicturesChangesNothingAndAHoleLetsTouchesThrough) {
    Node& icon = make(R"(<Node name="Sound" component="Image" size="10,10">
        <Add component="VeyImageState" sprites="Money/p_gold Money/p_gem"/></Node>)");
    auto& state = icon.get<VeyImageState>();
    EXPECT_EQ(icon.get<Image>().picture()->path, "Money/p_gold");
    // There are two pictures, so index 5 is out of range and the current one stays.
    state.setStateIndex(5);
    EXPECT_EQ(icon.get<Image>().picture()->path, "Money/p_gold");
    // A size unlike the picture's own shows the difference: the first call swaps the picture and
    // keeps 10 by 10, the second takes the picture's size even though the index is the same.
    icon.setSize(Vec2(10));
    state.setStateIndexNoSetNative(1);
    EXPECT_EQ(icon.get<Image>().picture()->path, "Money/p_gem");
    EXPECT_EQ(icon.size(), Vec2(10));
    state.setStateIndex(1);
    EXPECT_EQ(icon.size(), icon.get<Image>().picture()->size);

    Node& mask = make(R"(<Node name="Mask" anchor="fill"><Node name="Hole" size="200,200" at="300,0"/>
        <Add component="ClickThrough" onThroughRect="Hole"/></Node>)");
    frame();
    const auto& through = mask.get<ClickThrough>();
    EXPECT_FALSE(through.takesTouchAt(screenPoint(mask.child("Hole"))));
    // The hole reaches from 200 to 400 to the right of the centre, so the middle of the mask is
    // outside it and still takes the touch.
    EXPECT_TRUE(through.takesTouchAt(screenPoint(mask)));
}

TEST_F(WidgetsTest, ScreensScaleWhatIsPlacedForThemOnce) {
    const auto scaleOn = [&](glm::ivec2 screen, const char* xml) {
        // The size is set before the node is made, because the widgets fit themselves to the
        // screen when they are placed.
        Device::current().screenSize = screen;
        return make(xml).localScale().x;
    };
    const char* squat = R"(<Node name="Panel" component="NeedAdaptation" needScale="0.8"/>)";
    // The tall screen keeps its scale, while the squat 3:4 one and the landscape one get
    // needScale.
    EXPECT_EQ(scaleOn({1080, 2340}, squat), 1);
    EXPECT_FLOAT_EQ(scaleOn({1536, 2048}, squat), 0.8f);
    EXPECT_FLOAT_EQ(scaleOn({1920, 1080}, squat), 0.8f);
    const char* fit = R"(<Node name="Sea" component="FitScreen" designSize="1080,1920"/>)";
    EXPECT_FLOAT_EQ(scaleOn({540, 960}, fit), 2);
    EXPECT_FLOAT_EQ(scaleOn({2160, 3840}, fit), 2);
    // The grid below is built on this size again, not on the large one used just before.
    Device::current().screenSize = {540, 960};

    Node& list = make(R"(<Node name="List" size="1000,400" component="GridLayout" padding="20,0,20,0" spacing="10"
        cellSize="100,150"><Add component="ContentSelfAdaption" num="4" grid="."/></Node>)");
    frame();
    frame();
    // The width of 1000 loses 40 to padding and 30 to three gaps, and 930 over four columns is
    // 232.5. The height keeps the authored 100 to 150 shape: 232.5 times 1.5 is 348.75.
    EXPECT_EQ(list.get<GridLayout>().cellSize(), Vec2(232.5f, 348.75f));
}

TEST_F(WidgetsTest, AnElementsOwnPlaceIsFoundOnTheCanvasAndTouchesFindWhatTakesThem) {
    Node& panel = make(R"(<Node name="Panel" component="Image" takesTouches="true" at="100,-200" size="200,100"/>)");
    frame();
    // screenToUi converts through this canvas, so it must be set first. The panel's own position
    // then has to come back as the place it was given in the XML.
    MyTools::MainCanvas = &Canvas::of(panel);
    EXPECT_LT(glm::distance(MyTools::screenToUi(panel.position()), Vec3(100, -200, 0)), 1e-3f);
    EXPECT_TRUE(Utils::IsClickUIObject(screenPoint(panel)));
    // The panel is 100 high, so a point 300 away from its middle misses it and finds nothing that
    // takes touches.
    EXPECT_FALSE(Utils::IsClickUIObject(screenPoint(panel, Vec2(0, 300))));
}

}  // namespace
