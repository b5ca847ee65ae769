/*
 * Opens a page and a pop-up over it, built from templates held in the code, and sets three
 * languages in turn while both stay open, comparing label texts and rendered frames. The fixture
 * prepares the texts, canvas, toast and window loader. The test then opens the windows, gives
 * their labels keys once, and takes a shot after each language is set.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Label.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "framework/core/MyTools.h"
#include "framework/localization/LocalizationConfigText.h"
#include "framework/windows/WindowManage.h"
#include "support/ShippedTexts.h"

namespace {

struct UIGalleryPage : UIWindow {};
struct UIGalleryDialog : UIWindow {};
REGISTER_COMPONENT(UIGalleryPage);
REGISTER_COMPONENT(UIGalleryDialog);

// label() replaces the zero after each language with a font size, so English:0 becomes English:72
// for size 72.
const char* const Localized = R"(<Add component="LocalizationConfigText" configList="English:0 German:0 Japanese:0"/>)";

// Builds the XML of one Label node with its localization component inside. The arguments are
// pasted in unescaped, so they must not hold quotes or markup.
std::string label(const std::string& name, const std::string& at, const std::string& size, int fontSize,
                  const std::string& colour = "#ffffff", bool outlined = true) {
    const std::string outline = outlined ? R"( outline="0.11" lip="0.06" outlineColor="#0b2a4a")" : "";
    std::string entries = Localized;
    for (const char* language : {"English", "German", "Japanese"}) {
        const std::string from = std::string(language) + ":0";
        // The language name is part of the search, so just its own entry changes. replace() throws
        // when find() fails, so a language in this loop needs its entry in Localized.
        entries.replace(entries.find(from), from.size(), std::string(language) + ":" + std::to_string(fontSize));
    }
    return "<Node name=\"" + name + "\" component=\"Label\" at=\"" + at + "\" size=\"" + size + "\" fontSize=\"" +
           std::to_string(fontSize) + "\" color=\"" + colour + "\"" + outline + ">" + entries + "</Node>";
}

/// The lobby-like page below and a pop-up over it, drawn with the theme's pictures.
const std::string PageXml = R"(<Node name="UIGalleryPage" component="UIGalleryPage" NoStack="true" anchor="fill">
    <Node name="Bg" component="Image" picture="Theme/Sea" anchor="fill">
      <Node name="Top" component="Image" picture="Theme/Header" anchor="fill-top" pivot="top" size="0,200">)" +
                            label("Title", "0,-20", "900,110", 72) + R"(</Node>
    </Node></Node>)";

// The test reaches the labels by path, such as Window/Start/Text, so node names and nesting here
// must match those calls.
const std::string DialogXml = R"(<Node name="UIGalleryDialog" component="UIGalleryDialog" anchor="fill">
    <Node name="Mask" component="Image" picture="Theme/White" color="#04142ac8" anchor="fill"/>
    <Node name="Window" component="Image" picture="Theme/Frame" size="900,1010">
      <Node name="Panel" component="Image" picture="Theme/Panel" anchor="fill" margin="36,116,36,62"/>
      <Node name="Ribbon" component="Image" picture="Theme/RibbonGold" anchor="fill-top" at="0,-6" size="-190,160"/>)" +
                              label("Title", "0,458", "560,108", 68) +
                              label("Text", "0,80", "740,300", 46, "#6b4526", false) + R"(
      <Node name="Start" component="Image" picture="Theme/ButtonGold" at="0,-300" size="400,160">)" +
                              label("Text", "0,10", "320,110", 60) + R"(</Node>
    </Node></Node>)";

const std::string TipsXml = R"(<Node name="Tips" component="UITips">
    <Node name="OperTips" component="Image" picture="Theme/Toast" at="0,-600" size="900,130">)" +
                            label("Text", "0,0", "820,104", 46, "#ffffff", false) + R"(</Node></Node>)";

class WindowShotsTest : public testing::Test {
protected:
    WindowShotsTest() {
        useShippedTablesAndTexts();
        Node& ui = Template::parse(R"(<Node name="UI" component="Canvas"><Node name="Windows" anchor="fill"/></Node>)")
                       .instantiate();
        // Added after Windows, which puts the toast in front of the open windows.
        Template::parse(TipsXml).instantiate(&ui);
        WindowManage::Instance().setWindowLoader([&ui](const std::string& name) {
            const std::string& xml = name == "UIGalleryPage" ? PageXml : DialogXml;
            Node& node = Template::parse(xml).instantiate(&ui.child("Windows"));
            node.setName(name);
            return &node.get<UIWindow>();
        });
    }

    // Half a second lets the opening animation end before the frame is taken. The picture file is
    // written if the environment variable names a folder; the snapshot is returned either way.
    static Snapshot shot(const char* name) {
        Scene::runFor(0.5);
        if (const char* folder = std::getenv("GULPMAW_SHOTS"))
            Renderer::screenshot(std::filesystem::path(folder) / (std::string("windows-") + name + ".png"));
        return Renderer::capture();
    }
};

TEST_F(WindowShotsTest, StackedWindowsAndAToastSpeakTheNewLanguageAtOnce) {
    auto& page = *WindowManage::Instance().getWindow<UIGalleryPage>();
    page.show();
    page.child<LocalizationConfig>("Bg/Top/Title").SetKey("ui_shop_noviceGift");
    auto& dialog = *WindowManage::Instance().getWindow<UIGalleryDialog>();
    dialog.show();
    dialog.child<LocalizationConfig>("Window/Title").SetKey("ui_item_1");
    dialog.child<LocalizationConfig>("Window/Text").SetKey("ui_Offrevenue_2", {"12.3K"});
    dialog.child<LocalizationConfig>("Window/Start/Text").SetKey("ui_common_start");
    EXPECT_EQ(dialog.child<Label>("Window/Text").text(), "Your fish earned 12.3K and hit the limit");

    std::vector<Snapshot> shots;
    // Japanese has to come last, because the text check after the loop expects it.
    for (const auto& [language, name] :
         {std::pair(Language::English, "english"), {Language::German, "german"}, {Language::Japanese, "japanese"}}) {
        LocalizationHelper::setCurrentLanguage(language);
        MyTools::sendGaomeTips("ui_Prompt_5");
        shots.push_back(shot(name));
    }
    // SetKey ran before the loop, so the component must have kept both the key and the 12.3K to
    // fill in the new text.
    EXPECT_EQ(dialog.child<Label>("Window/Text").text(), "留守中に12.3K稼いだよ（上限）");
    // NoStack keeps the page off the stack, so the dialog opening over it leaves it shown.
    EXPECT_TRUE(page.IsShow());
    EXPECT_TRUE(dialog.IsShow());
    // One changed label or the toast is enough to make two frames differ. English and Japanese are
    // not compared with each other.
    EXPECT_NE(shots[0].pixels, shots[1].pixels);
    EXPECT_NE(shots[1].pixels, shots[2].pixels);
}

}  // namespace
