/*
 * Plays a finger, a wheel and a keyboard on the canvas controls and checks their state and the
 * events they raise. Input is only queued when it is pushed and takes effect in the next frame, so
 * each step is a push followed by a frame; a tap is a press and a release with a frame after each.
 * Places are given in design units from a node's middle and turned into screen pixels by
 * screenPoint. Subscribers write what they hear into a list, so that a missing, doubled or
 * misplaced event shows as well as a wrong value.
 */
#include <gmock/gmock.h>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasFixture.h"
#include "engine/canvas/Dropdown.h"
#include "engine/canvas/InputField.h"
#include "engine/canvas/KeyBinding.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/PointerArea.h"
#include "engine/canvas/ScrollView.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Toggle.h"
#include "engine/core/Device.h"

using testing::ElementsAre;

namespace {

using ControlsTest = CanvasFixture;

// The fixture's canvas and input, run once for each answer to whether the group may have nothing
// on.
class ToggleGroupTest : public CanvasFixture, public testing::WithParamInterface<bool> {};

TEST_P(ToggleGroupTest, AtMostOneIsOn) {
    const bool allowsNone = GetParam();
    Node& tabs = make(fmt::format(R"(<Node name="Tabs" component="ToggleGroup" allowsNone="{}" size="900,100">
        <Node name="A" component="Toggle" isOn="true" onNode="Lit" anchor="left" at="150,0" size="300,100">
          <Node name="Lit"/>
        </Node>
        <Node name="B" component="Toggle" anchor="right" at="-150,0" size="300,100"/></Node>)",
                                  allowsNone));
    auto& a = tabs.child<Toggle>("A");
    auto& b = tabs.child<Toggle>("B");
    std::vector<std::string> heard;
    a.onChanged.subscribeForever([&](bool on) { heard.push_back(on ? "A on" : "A off"); });
    b.onChanged.subscribeForever([&](bool on) {
        heard.push_back(on ? "B on" : "B off");
        EXPECT_FALSE(on && a.isOn()) << "the other is off before anyone hears of the change";
    });

    // A starts on, so the group has to switch it off for B, and A's event comes first.
    tap(b.node());
    EXPECT_THAT(heard, ElementsAre("A off", "B on"));
    EXPECT_FALSE(tabs.child("A/Lit").activeSelf());
    // A tap on the toggle that is on switches it off only where the group allows none; otherwise
    // it stays on.
    tap(b.node());
    EXPECT_EQ(b.isOn(), !allowsNone);
    // Set from code, the toggle follows the same rule: B goes off if it was still on, and A's node
    // shows again.
    a.setOn(true);
    EXPECT_TRUE(a.isOn());
    EXPECT_FALSE(b.isOn());
    EXPECT_TRUE(tabs.child("A/Lit").activeSelf());
}

// Names the two runs in the test output, where they would otherwise be numbered.
INSTANTIATE_TEST_SUITE_P(Toggle, ToggleGroupTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "AllowsNone" : "KeepsOne"; });

TEST_F(ControlsTest, SliderFollowsTheFinger) {
    Node& node = make(R"(<Node name="Slider" component="Slider" min="0" max="10" wholeNumbers="true" handle="Track/Knob"
                           size="600,60">
        <Node name="Track" anchor="fill"><Node name="Knob" size="60,60"/></Node></Node>)");
    auto& slider = node.get<Slider>();
    std::vector<float> heard;
    slider.onChanged.subscribeForever([&](float value) { heard.push_back(value); });

    // The slider is 600 wide from -300 to 300, so -150 is a quarter of the way: 2.5 of 10.
    down(screenPoint(node, Vec2(-150, 0)));
    frame();
    EXPECT_EQ(slider.value(), 3) << "a press alone sets it; 2.5 rounds up";
    moveTo(screenPoint(node, Vec2(60, 0)));
    frame();
    EXPECT_EQ(slider.value(), 6);
    // The handle is placed by its anchor within the track: (60 + 300) / 600 = 0.6.
    EXPECT_FLOAT_EQ(node.child("Track/Knob").anchorMin().x, 0.6f);
    // The move and the release are handled in one frame. The finger is off the slider by now but
    // still holds it, and the value stops at the maximum.
    moveTo(screenPoint(node, Vec2(900, 40)));
    up(screenPoint(node, Vec2(900, 40)));
    frame();
    EXPECT_EQ(slider.value(), 10) << "far past the end is the end";
    // Heard once for each new value; the release at the same place adds nothing.
    EXPECT_THAT(heard, ElementsAre(3, 6, 10));

    slider.setInteractable(false);
    // Would set the value to 0 if the slider still took input.
    tap(screenPoint(node, Vec2(-300, 0)));
    EXPECT_EQ(slider.value(), 10) << "a gauge does not move";
}

/// A vertical list 600 tall, of content 2000 tall, pinned at its top.
constexpr const char* listXml = R"(<Node name="List" component="ScrollView" content="Viewport/Content" size="600,600">
    <Node name="Viewport" anchor="fill"><Node name="Content" anchor="fill-top" pivot="top" size="0,2000"/></Node>
    </Node>)";
// How far the content can go: 2000 tall in a view of 600.
constexpr float listTravel = 1400;

TEST_F(ControlsTest, AFlungListCoastsToAStop) {
    Node& list = make(listXml);
    auto& scroll = list.get<ScrollView>();
    const Node& content = list.child("Viewport/Content");
    // Starts below the middle, so that the drag of 120 pixels, 240 units, ends within the list.
    const Vec2 start = screenPoint(list, Vec2(0, -200));
    down(start);
    frame();
    for (int step = 1; step <= 6; ++step) {
        // A frame after each move spreads the drag over time, which gives the list a speed to keep
        // on release.
        moveTo(start + Vec2(0, 20.f * step));
        frame();
    }
    up(start + Vec2(0, 120));
    frame();
    const float released = content.anchoredPosition().y;
    EXPECT_GT(scroll.velocity().y, 0);
    frame(0.5);
    const float coasted = content.anchoredPosition().y;
    EXPECT_GT(coasted, released + 50) << "it goes on after the finger lifts";
    frame(5);
    // The coasting has to end at exactly 0 and not just become slow, or the position compared
    // below would still creep.
    EXPECT_EQ(scroll.velocity().y, 0);
    const float rested = content.anchoredPosition().y;
    frame(1);
    EXPECT_EQ(content.anchoredPosition().y, rested);
    EXPECT_GT(rested, coasted);
    EXPECT_LE(rested, listTravel);
}

TEST_F(ControlsTest, ADragPastTheEndStretchesAndSpringsBack) {
    Node& list = make(listXml);
    const Node& content = list.child("Viewport/Content");
    const Vec2 start = screenPoint(list, Vec2(0, 200));
    down(start);
    frame();
    moveTo(start - Vec2(0, 20));
    frame();
    // The content is at its top already, so the whole of this pull goes past the end. The 200
    // pixels of this second move are 400 units, the bound that the stretch must stay under.
    moveTo(start - Vec2(0, 220));
    frame();
    const float pulled = content.anchoredPosition().y;
    EXPECT_LT(pulled, 0) << "it gives a little past its top";
    EXPECT_GT(pulled, -unitsOf(200)) << "but less than the finger went";
    up(start - Vec2(0, 220));
    frame();
    // A second is enough for the spring to bring it back to exactly 0, where the vertical position
    // is 1, the top.
    frame(1);
    EXPECT_EQ(content.anchoredPosition().y, 0);
    EXPECT_EQ(list.get<ScrollView>().verticalPosition(), 1);
}

TEST_F(ControlsTest, TheWheelScrollsWithinTheEnds) {
    Node& list = make(listXml);
    const Node& content = list.child("Viewport/Content");
    std::vector<float> positions;
    list.get<ScrollView>().onScrolled.subscribeForever([&](Vec2 position) { positions.push_back(position.y); });
    // The frames after a notch leave a smooth scroll the time to arrive.
    wheel(screenPoint(list), -1);
    frame(1);
    const float oneNotch = content.anchoredPosition().y;
    EXPECT_GT(oneNotch, 0) << "turned towards the player, the wheel shows what lies below";
    // Stops here if nothing was heard, since back() needs an element.
    ASSERT_FALSE(positions.empty());
    // The position reported runs from 1 at the top to 0 at the bottom, so it falls by the share of
    // the 1400 gone.
    EXPECT_FLOAT_EQ(positions.back(), 1 - oneNotch / listTravel);
    // Far more than the list holds, first one way and then the other, must stop exactly at each
    // end without a stretch.
    wheel(screenPoint(list), -100);
    frame(1);
    EXPECT_EQ(content.anchoredPosition().y, listTravel);
    wheel(screenPoint(list), 100);
    frame(1);
    EXPECT_EQ(content.anchoredPosition().y, 0);
}

TEST_F(ControlsTest, ADropdownListsItsOptionsAndTakesAChoice) {
    Node& node = make(R"(<Node name="Drop" component="Dropdown" caption="Caption" list="List" item="List/Rows/Item"
                           size="400,100" at="0,400">
        <Node name="Caption" component="Label" anchor="fill"/>
        <Node name="List" active="false" anchor="fill-bottom" pivot="top" size="0,400">
          <Node name="Rows" component="ColumnLayout" anchor="fill">
            <Node name="Item" active="false" component="Toggle" onNode="Chosen" size="400,100">
              <Node name="Chosen"/>
              <Node name="Text" component="Label" anchor="fill"/>
            </Node>
          </Node>
        </Node></Node>)");
    // Made after the dropdown and so in front of it, and well below the open list, which ends at
    // -50. Only the open dropdown can keep a tap from it.
    Node& behind = make(R"(<Node name="Behind" component="PointerArea" at="0,-600" size="400,100"/>)");
    int behindPressed = 0;
    behind.get<PointerArea>().pressed.subscribeForever([&](const PointerEvent&) { ++behindPressed; });
    auto& dropdown = node.get<Dropdown>();
    // The first option is shown from the start, without being heard as a choice.
    dropdown.setOptions({"Red", "Green", "Blue"});
    std::vector<int> heard;
    dropdown.onChanged.subscribeForever([&](int index) { heard.push_back(index); });
    EXPECT_EQ(node.child<Label>("Caption").text(), "Red");

    tap(node);
    ASSERT_TRUE(dropdown.isOpen());
    Node& rows = node.child("List/Rows");
    // The rows are copies of the hidden item, each named by its index.
    ASSERT_NE(rows.find("2"), nullptr);
    EXPECT_EQ(rows.child<Label>("1/Text").text(), "Green");
    EXPECT_TRUE(rows.child("0/Chosen").activeSelf());
    tap(rows.child("2"));
    EXPECT_FALSE(dropdown.isOpen());
    EXPECT_EQ(dropdown.value(), 2);
    EXPECT_THAT(heard, ElementsAre(2));
    EXPECT_EQ(node.child<Label>("Caption").text(), "Blue");
    // The list closes at once, but destroyed rows are there until another frame has run. Their
    // parent stays and is used again at the next opening.
    frame();
    EXPECT_EQ(rows.find("2"), nullptr) << "the rows go with the list";

    tap(node);
    // The toggle of this row is already on, so the choice cannot be told from a change of its
    // state alone.
    tap(rows.child("2"));
    EXPECT_THAT(heard, ElementsAre(2, 2)) << "the option already shown, chosen again, is heard again";
    EXPECT_EQ(dropdown.value(), 2);
    frame();

    tap(node);
    tap(behind);
    EXPECT_FALSE(dropdown.isOpen()) << "a tap elsewhere closes it";
    EXPECT_EQ(behindPressed, 0) << "and goes no further";
    EXPECT_THAT(heard, ElementsAre(2, 2));
}

// The rows are toggles below the outer group, which therefore treats them as its own: choosing row
// 1 switches off row 0, the one shown. Only the switching on may count as a choice.
TEST_F(ControlsTest, ADropdownInsideAToggleGroupHearsOnlyTheRowChosen) {
    Node& node = make(R"(<Node name="Tabs" component="ToggleGroup" allowsNone="true" size="400,100" at="0,400">
        <Node name="Drop" component="Dropdown" list="List" item="List/Rows/Item" anchor="fill">
          <Node name="List" active="false" anchor="fill-bottom" pivot="top" size="0,400">
            <Node name="Rows" component="ColumnLayout" anchor="fill">
              <Node name="Item" active="false" component="Toggle" size="400,100"/>
            </Node>
          </Node></Node></Node>)");
    auto& dropdown = node.child<Dropdown>("Drop");
    dropdown.setOptions({"Red", "Green", "Blue"});
    std::vector<int> heard;
    dropdown.onChanged.subscribeForever([&](int index) { heard.push_back(index); });
    // The dropdown fills the group's node, so a tap on the middle of the group opens it.
    tap(node);
    tap(node.child("Drop/List/Rows/1"));
    EXPECT_THAT(heard, ElementsAre(1)) << "the shown row going off as the group's other comes on is no choice";
    EXPECT_EQ(dropdown.value(), 1);
}

TEST_F(ControlsTest, AnInputFieldTakesTypingUntilEnter) {
    Node& node =
        make(R"(<Node name="Name" component="InputField" limit="5" label="Text" placeholder="Hint" size="600,100">
        <Node name="Hint"/>
        <Node name="Text" component="Label" align="left" wrap="false" anchor="fill"/></Node>)");
    auto& field = node.get<InputField>();
    std::vector<bool> keyboard;
    // Records each time the field asks the device to start or stop text input.
    Device::current().setTextInput = [&](bool wanted) { keyboard.push_back(wanted); };
    std::vector<std::string> ended;
    field.onEndEdit.subscribeForever([&](const std::string& text) { ended.push_back(text); });

    // Queued before the tap, this text is handled while no field is being edited and is lost.
    typeText("ignored");
    tap(node);
    EXPECT_TRUE(field.isEditing());
    EXPECT_TRUE(field.text().empty()) << "nothing is typed before the tap";
    // The limit of 5 counts characters, so the two bytes of the accented letter are one and the
    // exclamation mark is dropped.
    typeText("h\xC3\xA9llo!");
    frame();
    EXPECT_EQ(field.text(), "h\xC3\xA9llo") << "five characters, though six bytes";
    EXPECT_EQ(node.child<Label>("Text").text(), field.text());
    EXPECT_FALSE(node.child("Hint").activeSelf());
    // The keys work in the order pushed: the first Backspace takes the "o", Left puts the caret
    // before the last "l", and the second Backspace takes the "l" before it. The Y goes in there,
    // while the line break is dropped.
    key(Key::Backspace);
    key(Key::Left);
    key(Key::Backspace);
    typeText("\nY");
    frame();
    EXPECT_EQ(field.text(), "h\xC3\xA9Yl");
    // Near the left edge, which puts the caret before the first letter. The A brings the text to
    // its limit of five again.
    tap(screenPoint(node, Vec2(-290, 0)));
    typeText("A");
    frame();
    EXPECT_EQ(field.text(), "Ah\xC3\xA9Yl") << "a tap while typing moves the caret";
    key(Key::Enter);
    frame();
    EXPECT_FALSE(field.isEditing());
    EXPECT_THAT(ended, ElementsAre("Ah\xC3\xA9Yl"));
    // One start and one stop: the tap that moved the caret did not ask for the keyboard again.
    EXPECT_THAT(keyboard, ElementsAre(true, false));

    tap(node);
    tap(screenPoint(node, Vec2(0, 400)));
    EXPECT_FALSE(field.isEditing()) << "a press elsewhere ends the editing";
}

TEST_F(ControlsTest, AHeldKeyHoldsItsButton) {
    Node& root = make(R"(<Node name="Root" size="600,600">
        <Node name="Sprint" component="PointerArea" size="200,200">
          <Add component="KeyBinding" key="space"/>
        </Node></Node>)");
    auto& area = root.child<PointerArea>("Sprint");
    std::vector<std::string> heard;
    // Fingers of key bindings have negative numbers, so a handler can tell them from touches.
    area.pressed.subscribeForever([&](const PointerEvent& event) {
        heard.push_back("pressed");
        EXPECT_LT(event.finger, 0) << "the key is a finger of its own";
    });
    area.released.subscribeForever([&](const PointerEvent&) { heard.push_back("released"); });

    // The press lasts as long as the key is down, so the release is heard only after the key goes
    // up.
    key(Key::Space, true);
    frame();
    EXPECT_THAT(heard, ElementsAre("pressed"));
    key(Key::Space, false);
    frame();
    EXPECT_THAT(heard, ElementsAre("pressed", "released"));

    // Covered, the button is out of the key's reach too.
    make(R"(<Node name="Cover" component="PointerArea" size="600,600"/>)");
    // Down and up come within one frame, and neither may reach the button, so the list stays as it
    // was.
    key(Key::Space, true);
    key(Key::Space, false);
    frame();
    EXPECT_THAT(heard, ElementsAre("pressed", "released"));
}

}  // namespace
