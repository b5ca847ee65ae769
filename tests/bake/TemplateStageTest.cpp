/*
 * Expands window templates and compares the flattened XML or the errors. The constructor writes a
 * small library of parts and styles, and each bake writes one window that uses it and runs the
 * template stage. baked() reads the file that this leaves, so it must follow a call of bake().
 */
#include <gmock/gmock.h>

#include <regex>

#include "bake/Bake.h"
#include "support/TempFolder.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace bake {
namespace {

class TemplateStageTest : public testing::Test {
protected:
    TemplateStageTest() {
        // Chip has defaults for its icon and width, computes values from them and has a slot for
        // the content it is given. Framed hands its own slot on inside Chip's, Loop contains
        // itself, and the style "wide" builds on "gold".
        writeFile(project / "content/windows/theme/Parts.xml", R"xml(<Parts>
            <Part name="Chip" icon="a" width="200">
              <Node component="Image" size="$width,80">
                <Node name="Icon" component="Image" picture="$icon" at="${40 - width / 2},0"/>
                <Node name="Body"><Slot/><Node name="Last" if="${width > 300}"/></Node>
              </Node>
            </Part>
            <Part name="Framed"><Chip><Node name="Frame"><Slot/></Node></Chip></Part>
            <Part name="Loop"><Loop/></Part>
            <Style part="Chip" name="gold" icon="coin" color="#ffcc00"/>
            <Style part="Chip" name="wide" style="gold" width="320"/>
            </Parts>)xml");
    }

    std::vector<std::string> bake(const std::string& window) {
        writeFile(project / "content/windows/lobby/W.xml", window);
        for (const auto* stage : Stage::registered()) {
            if (stage->order == StageOrder::Templates)
                return Bake(project.path(), project / "build").run({stage}).errors;
        }
        // Returned as an error so that a missing stage shows up in a test's message.
        return {"no template stage"};
    }

    // Removes the source attributes and line breaks, so the expected text shows just the nodes and
    // their values.
    std::string baked() const {
        const std::string xml = readFile(project / "build/resources/Templates/UIWindow/W.xml");
        return std::regex_replace(xml, std::regex(" source=\"[^\"]*\"|\n"), "");
    }

    TempFolder project;
};

TEST_F(TemplateStageTest, StylesParametersSlotsAndEditsResolve) {
    // "wide" sets the width to 320 and takes the colour from "gold", but the window's own icon
    // "gem" beats the style's "coin". The icon then sits at 40 - 320 / 2 = -120, and Last stays
    // because 320 is above 300. The repeat gives x with index 0, so 5 * 2 makes x10, and y with
    // index 1, so 6 * 2 makes y12. Both land at the slot, ahead of Last.
    bake(R"xml(<Chip name="W" style="wide" icon="gem"><Add component="Extra"/><Edit path="Icon" scale="2"/>
        <Repeat var="n" in="x y" index="i"><Node name="$n${pick(i, '5 6') * 2}"/></Repeat></Chip>)xml");
    EXPECT_EQ(
        baked(),
        R"(<Node size="320,80" name="W"><Add component="Image" color="#ffcc00"/><Add component="Extra"/>)"
        R"(<Node name="Icon" at="-120,0" scale="2"><Add component="Image" picture="gem"/></Node>)"
        R"(<Node name="Body"><Node name="x10"></Node><Node name="y12"></Node><Node name="Last"></Node></Node></Node>)");
}

TEST_F(TemplateStageTest, ASlotPassesThroughAnInnerPart) {
    // Mine fills the slot of Framed, which lies in Frame, and Frame in turn fills the slot of
    // Chip, which lies in Body.
    bake(R"(<Framed><Node name="Mine"/></Framed>)");
    EXPECT_THAT(baked(), HasSubstr(R"(<Node name="Body"><Node name="Frame"><Node name="Mine">)"));
}

TEST_F(TemplateStageTest, MistakesNameFileLineAndReason) {
    const std::pair<const char*, const char*> cases[] = {
        {"<Node>\n<Node></Nod></Node>", "W.xml:2: "},
        {"<Node>\n<Chop/></Node>", "W.xml:2: there is no part \"Chop\""},
        {"<Node>\n<Chip style='tin'/></Node>", "W.xml:2: Chip has no style \"tin\""},
        {"<Node>\n\n<Chip icon='gone'/></Node>", "W.xml:3: there is no picture \"gone\""},
        {"<Node at='${1 + x}'/>", "there is no parameter \"x\""},
        {"<Node speed='1'/>", "no parameter or component for \"speed\""},
        {"<Loop/>", "uses itself"},
    };
    for (const auto& [window, message] : cases) EXPECT_THAT(bake(window), ElementsAre(HasSubstr(message))) << window;
}

}  // namespace
}  // namespace bake
