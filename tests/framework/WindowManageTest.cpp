/*
 * Drives the window manager through a loader that builds bare windows by name, then checks what
 * opening, hiding and closing do to the show stack and the order of sibling nodes. A window that
 * opens either closes the one before it or hides it, as its CloseLastWindow says, and a hidden one
 * comes back when the newcomer closes. Flags have to be set before show(), which acts on them.
 */
#include "framework/windows/WindowManage.h"

#include <gmock/gmock.h>

#include "engine/scene/Scene.h"

namespace {

using testing::ElementsAre;

struct Counted : UIWindow {
    void close() override {
        UIWindow::close();
        ++closes;
    }
    int closes = 0;
};
struct UIA : Counted {};
struct UIB : Counted {};
struct UIC : Counted {};
struct UITop : Counted {};
struct UIWrong : Counted {};
/// A window of code alone, and a component that is no window, beside the templates the bake made.
struct UIRegisteredOnly : UIWindow {};
REGISTER_COMPONENT(UIRegisteredOnly);
struct NotAWindow : Component {};
REGISTER_COMPONENT(NotAWindow);

class WindowManageTest : public testing::Test {
protected:
    WindowManageTest() {
        // Runs when the manager has no stored answer for a name; made counts these runs, a null
        // result included. The node starts inactive, and its Window child is the part that the
        // opening animation scales.
        windows.setWindowLoader([this](const std::string& name) -> UIWindow* {
            ++made;
            Node& node = Node::create(name, &parent);
            node.setActive(false);
            Node::create("Window", &node);
            if (name == "UIA") return &node.add<UIA>();
            if (name == "UIB") return &node.add<UIB>();
            if (name == "UIC") return &node.add<UIC>();
            if (name == "UITop") return &node.add<UITop>();
            if (name == "UIWrong") return &node.add<UIA>();
            return nullptr;
        });
        UIWindow::OnAnyShow.subscribeForever([this] { ++shows; });
        UIWindow::OnAnyClose.subscribeForever([this] { ++closes; });
    }

    // Sets CloseLastWindow at every call, so fetching a window again without an argument turns the
    // flag back to true.
    template <class Window>
    Window& window(bool closeLast = true) {
        Window& found = *windows.getWindow<Window>();
        found.CloseLastWindow = closeLast;
        return found;
    }

    std::vector<std::string> stack() const {
        std::vector<std::string> names;
        for (const auto& entry : windows.showStack()) names.push_back(entry->node().name());
        return names;
    }
    // Names run from back to front, so the last one is the window in front.
    std::vector<std::string> order() const {
        std::vector<std::string> names;
        for (const Node* child : parent.children()) names.push_back(child->name());
        return names;
    }

    WindowManage& windows = WindowManage::Instance();
    Node& parent = Node::create("Windows");
    int made = 0;
    int shows = 0;
    int closes = 0;
};

TEST_F(WindowManageTest, AWindowIsMadeOnceAndOpensOnce) {
    EXPECT_EQ(windows.getWindow<UIA>(), windows.getWindow<UIA>());
    EXPECT_EQ(windows.getWindow("UIOther"), nullptr);
    EXPECT_EQ(windows.getWindow("UIOther"), nullptr);
    // One run for UIA and one for UIOther, whose null answer is remembered as well.
    EXPECT_EQ(made, 2);
    windows.getWindow<UIA>();
    EXPECT_EQ(made, 2);
    EXPECT_THROW(windows.getWindow<UIWrong>(), Fault);
}

TEST_F(WindowManageTest, ClosingTheLastWindowOrOnlyHidingItDecidesWhatComesBack) {
    UIA& a = window<UIA>();
    a.show();
    a.show();
    EXPECT_EQ(shows, 1);
    window<UIB>().show();
    // B closes A as it opens, so A has left the stack and B's own close() brings nothing back.
    EXPECT_EQ(std::tuple(a.closes, closes, stack()), std::tuple(1, 1, std::vector<std::string>{"UIB"}));
    window<UIB>().close();
    EXPECT_FALSE(a.IsShow());

    a.show();
    UIB& b = window<UIB>(false);
    b.show();
    EXPECT_THAT(stack(), ElementsAre("UIA", "UIB"));
    // Hidden but not closed: A keeps its place on the stack under B, so b.close() can show it
    // again and move it to the front.
    EXPECT_FALSE(a.node().active());
    b.close();
    EXPECT_TRUE(a.IsShow());
    EXPECT_THAT(stack(), ElementsAre("UIA"));
    EXPECT_EQ(order().back(), "UIA");
}

TEST_F(WindowManageTest, ClosingTheCurrentWindowTakesWhatItHadHidden) {
    window<UIA>().show();
    window<UIB>(false).show();
    // A was merely hidden, so closing B alone would bring it back; this call has to close both.
    windows.closeCurrentWindow();
    EXPECT_TRUE(windows.showStack().empty());
    EXPECT_FALSE(window<UIA>().IsShow());

    window<UIA>().show();
    window<UIB>().show();
    windows.closeCurrentWindow();
    EXPECT_TRUE(windows.showStack().empty());
    // One close came from the first closeCurrentWindow(), the other from B opening with
    // CloseLastWindow true.
    EXPECT_EQ(window<UIA>().closes, 2);
}

TEST_F(WindowManageTest, AHiddenTopEntryLeavesTheStackInsteadOfStoppingIt) {
    window<UIA>().show();
    window<UIB>().show();
    // Hides B without close(), so its entry stays on the stack with no visible window behind it.
    window<UIB>().setIsShow(false);
    windows.closeCurrentWindow();
    EXPECT_TRUE(windows.showStack().empty());
}

TEST_F(WindowManageTest, AClosingWindowTakesItsOwnEntryAndAReShownOneStaysBelowTheNewcomer) {
    UIA& a = window<UIA>();
    a.show();
    window<UIB>(false).show();
    // C closes B, and B's closing shows A again. A must still end below C, although it was shown
    // during C's opening.
    window<UIC>().show();
    EXPECT_THAT(stack(), ElementsAre("UIA", "UIC"));
    EXPECT_TRUE(a.IsShow());
    EXPECT_EQ(order().back(), "UIC");

    a.close();
    EXPECT_THAT(stack(), ElementsAre("UIC"));
    EXPECT_TRUE(window<UIC>().IsShow());
}

TEST_F(WindowManageTest, TopWindowsStayInFrontOfOpeningOnesButNotOfOnesComingBack) {
    UITop& top = window<UITop>();
    top.IsTop = true;
    top.NoStack = true;
    window<UIA>().show();
    top.show();
    UIB& b = window<UIB>(false);
    b.show();
    EXPECT_THAT(order(), ElementsAre("UIA", "UIB", "UITop"));
    EXPECT_THAT(stack(), ElementsAre("UIA", "UIB"));
    b.close();
    // A comes back to the very end, in front of UITop, whereas B was placed behind UITop when it
    // opened.
    EXPECT_THAT(order(), ElementsAre("UIB", "UITop", "UIA"));
    top.close();
    EXPECT_EQ(windows.TopWindowNum, 0);
    EXPECT_THAT(stack(), ElementsAre("UIA"));
}

TEST_F(WindowManageTest, TheWindowGrowsFromNothingUnlessItHasNoRoot) {
    UIA& a = window<UIA>();
    a.show();
    Scene::runFrame(0.1);
    const float early = a.node().child("Window").localScale().x;
    EXPECT_GT(early, 0);
    EXPECT_LT(early, 1.1f);
    Scene::runFor(0.4);
    EXPECT_FLOAT_EQ(a.node().child("Window").localScale().x, 1);

    // With no Window child there is nothing to scale, and show() must still succeed after init()
    // runs again.
    a.node().child("Window").destroy();
    a.close();
    Scene::runFrame(0);
    a.init();
    a.show();
    EXPECT_TRUE(a.IsShow());
}

TEST(WindowClasses, AreTheTemplatedAndTheRegisteredWindowsEachOnceInOrder) {
    const std::vector<std::string> classes = WindowManage::windowClasses();
    // UIrenzhen is both registered and templated.
    EXPECT_THAT(classes, testing::IsSupersetOf({"UIAdCard", "UIrenzhen", "UIRegisteredOnly"}));
    EXPECT_THAT(classes, testing::Not(testing::Contains("NotAWindow")));
    EXPECT_THAT(classes, testing::Not(testing::Contains("Label")));
    EXPECT_THAT(classes, testing::Not(testing::Contains("UIWindow")));
    // A page that a window makes from the same folder is no window: opening it by name could only fail.
    EXPECT_THAT(classes, testing::Contains("UILadder"));
    EXPECT_THAT(classes, testing::Not(testing::Contains("UILadderItem")));
    EXPECT_TRUE(std::ranges::is_sorted(classes));
    // Equal names stand next to each other in a sorted list, so this check for duplicates relies
    // on the one above.
    EXPECT_EQ(std::ranges::adjacent_find(classes), classes.end());
}

}  // namespace
