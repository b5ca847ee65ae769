/*
 * Runs Dismiss against pop-ups stacked over a lobby and checks which buttons it presses, in what
 * order, and when it gives up. Windows are built from markup under one layer, and their click
 * handlers write to a shared list and may hide the window. Hiding is what lets the next window be
 * reached, so that list shows the whole route. The failing cases read the message of the Fault
 * that run() throws.
 */
#include "drive/Dismiss.h"

#include <gmock/gmock.h>

#include "drive/Touch.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasFixture.h"
#include "engine/core/Fault.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// The lobby with windows in front of it, each with the buttons a pop-up might have; the last one is in front.
class DismissTest : public CanvasFixture {
protected:
    DismissTest() {
        windows = &make(R"(<Node name="Windows" tag="Layer" anchor="fill">
            <Node name="UIMain" component="UIWindow" anchor="fill">
              <Node name="FightBtn" component="Button" size="300,150" at="0,-600"/>
            </Node>
          </Node>)");
        windows->setName("Windows");  // The game names its windows by their class, as the driver's paths do.
    }

    /// A window whose buttons are named so, each on a row of its own; `closing` ones take the window away.
    Node& window(const std::string& name, const std::vector<std::pair<std::string, bool>>& buttons,
                 const std::string& tagged = {}) {
        // The markup is built as text because names, count and tag differ per call. Rows start at
        // 600 and step down by 200, so three buttons sit at 600, 400 and 200; at 120 high they
        // leave gaps of 80 and cannot cover one another.
        std::string xml = "<Node name=\"" + name + "\" component=\"UIWindow\" anchor=\"fill\">";
        float y = 600;
        for (const auto& [button, closing] : buttons) {
            xml += "<Node name=\"" + button + "\" component=\"Button\" size=\"300,120\" at=\"0," + std::to_string(y) +
                   "\"" + (button == tagged ? " tag=\"Dismiss\"" : "") + "/>";
            y -= 200;
        }
        Node& made = Template::parse(xml + "</Node>").instantiate(windows);
        made.setName(name);
        // Handlers need a second pass, since the buttons exist only once the template has been
        // instantiated.
        for (const auto& entry : buttons) {
            // Named copies: the closure may not capture a structured binding in every compiler.
            const auto& button = entry.first;
            const bool closing = entry.second;
            // `made` is itself a reference, so the closure refers to the node and not to a local
            // that ends with this function.
            made.child<Button>(button).onClick.subscribe(&made, [this, &made, button, closing] {
                tapped.push_back(made.name() + "/" + button);
                // The window is hidden, not destroyed, so it can still be looked up by name
                // afterwards. Without `closing` the tap is recorded and the window stays.
                if (closing) made.setActive(false);
            });
        }
        return made;
    }

    void dismiss() { Dismiss(finger).run(); }

    Node* windows = nullptr;
    Touch finger;
    // Entries read "Window/Button", in the order the clicks arrived.
    std::vector<std::string> tapped;
};

TEST_F(DismissTest, TapsTheWayOutOfTheWindowInFrontUntilOnlyTheLobbyIsLeft) {
    window("UIReward", {{"BuyBtn", true}, {"ClaimBtn", true}, {"BtnClose", true}});
    // "NoviceGiftBtn" begins with the letters of "No" but is a different word, so "Later" has to
    // be chosen.
    window("UIGift", {{"NoviceGiftBtn", true}, {"Later", true}});
    window("UIShop", {{"closeBtn", true}, {"GoBtn", true}}, "GoBtn");
    window("UIRevive", {{"ADButton", true}, {"NoBtn", true}});
    dismiss();
    EXPECT_THAT(tapped, ElementsAre("UIRevive/NoBtn", "UIShop/GoBtn", "UIGift/Later", "UIReward/BtnClose"))
        << "front first; a tag before any name, close before claim, whole words only";
    EXPECT_TRUE(windows->child("UIMain").active());
}

TEST_F(DismissTest, APanelOverTheWindowsWayOutIsClosedFirst) {
    // The panel is a child of the shop, and its full-size Mask covers closeBtn. NoBtn comes after
    // Mask and so lies over it; closeBtn can be reached only once the panel is hidden.
    Node& shop = window("UIShop", {{"closeBtn", true}});
    Node& panel = Template::parse(R"(<Node name="CostPanel" anchor="fill">
        <Node name="Mask" component="Button" anchor="fill"/>
        <Node name="NoBtn" component="Button" size="300,120" at="0,-300"/>
      </Node>)")
                      .instantiate(&shop);
    panel.setName("CostPanel");
    panel.child<Button>("NoBtn").onClick.subscribe(&panel, [this, &panel] {
        tapped.push_back("CostPanel/NoBtn");
        panel.setActive(false);
    });
    dismiss();
    EXPECT_THAT(tapped, ElementsAre("CostPanel/NoBtn", "UIShop/closeBtn"));
}

TEST_F(DismissTest, AWindowThatWillNotGoOrHasNoWayOutIsNamed) {
    window("UIStuck", {{"CloseBtn", false}});
    // The call is wrapped in a lambda because ThrowsMessage must run it itself to catch the fault.
    EXPECT_THAT([this] { dismiss(); }, testing::ThrowsMessage<Fault>(HasSubstr("UIStuck/CloseBtn would not go")));
    EXPECT_EQ(tapped.size(), size_t(Dismiss::mostTapsOnOne));

    windows->child("UIStuck").setActive(false);
    // BuyBtn would close the window if tapped, yet a fault is expected: a button that buys does
    // not count as a way out.
    window("UIShut", {{"BuyBtn", true}});
    EXPECT_THAT([this] { dismiss(); }, testing::ThrowsMessage<Fault>(HasSubstr("UIShut shows no way out")));
}

TEST_F(DismissTest, WithoutTheLobbyItWaitsForItAndThenSaysSo) {
    // No other window is up, so an empty screen alone does not count as having arrived.
    windows->child("UIMain").setActive(false);
    EXPECT_THAT([this] { dismiss(); }, testing::ThrowsMessage<Fault>(HasSubstr("the lobby did not come")));
}

}  // namespace
