/*
 * Follows a language choice from the device or the settings through the mapping to the labels that
 * show it. LocalizationHelper is set up with a lookup and a mapping function, keeps the chosen
 * language in Settings and announces changes through OnLanguage. The localizer components listen
 * to that, pick the entry of their configList for the language and write text and style to the
 * Label on their node. Init has to come before a key is set, and the stored language and locale
 * before Init.
 */
#include <gmock/gmock.h>

#include "engine/canvas/Label.h"
#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/scene/Scene.h"
#include "framework/localization/LocalizationConfigText.h"
#include "framework/localization/LocalizationConfigTextMesh.h"
#include "framework/localization/LocalizationHelper.h"

namespace {

using testing::ElementsAre;

/// As the game maps languages: the carried ones stay, Chinese becomes Traditional, the rest English.
Language carried(Language language) {
    // Each result maps to itself, so a language that has been mapped and stored can pass through
    // again at the next start without changing.
    switch (language) {
        case Language::English:
        case Language::French:
        case Language::German:
        case Language::Indonesian:
        case Language::Japanese:
        case Language::Korean:
        case Language::Portuguese:
        case Language::Spanish:
        case Language::Vietnamese: return language;
        case Language::Chinese:
        case Language::ChineseSimplified:
        case Language::ChineseTraditional: return Language::ChineseTraditional;
        default: return Language::English;
    }
}

// An unknown key gives an empty text, which the components treat as missing. The second text holds
// a backslash and an n as two characters, and the third has a place for a second argument and an
// unclosed brace.
std::string lookUp(const std::string& key, std::string_view language) {
    if (key == "ui_Main_1") return language == "German" ? "{0} Fische" : "{0} fish";
    if (key == "ui_Main_2") return "first\\nsecond";
    if (key == "ui_Main_3") return "{1} is {";
    return {};
}

// The fallback of -1 tells a choice that was never stored from a stored one.
int storedLanguage() {
    return Settings::getInt(LocalizationHelper::PLAYER_LANGUAGE_KEY, -1);
}

TEST(LocalizationHelperTest, TheDeviceLanguageIsMappedAndStoredOnlyAtTheFirstStart) {
    // Italian is not carried, so it is mapped to English and stored as 10. The later switch of the
    // device to German changes nothing, because the stored choice is there by then.
    Device::current().locale = "it_IT";
    LocalizationHelper::Init(lookUp, carried);
    EXPECT_EQ(LocalizationHelper::CurrentLanguage(), Language::English);
    EXPECT_EQ(storedLanguage(), 10);
    Device::current().locale = "de_DE";
    EXPECT_EQ(LocalizationHelper::CurrentLanguage(), Language::English);

    std::vector<std::string> announced;
    LocalizationHelper::OnLanguage.subscribeForever(
        [&](Language, std::string_view name) { announced.emplace_back(name); });
    // Both calls end at English, the second by way of Arabic, and one announcement is expected in
    // all. The number has to be back in the settings after the second call, although its key was
    // removed in between.
    LocalizationHelper::setCurrentLanguage(Language::English);
    Settings::remove(LocalizationHelper::PLAYER_LANGUAGE_KEY);
    LocalizationHelper::setCurrentLanguage(Language::Arabic);
    EXPECT_EQ(storedLanguage(), 10);
    EXPECT_THAT(announced, ElementsAre("English"));
}

TEST(LocalizationHelperTest, AnUnknownDeviceIsReadAsEnglishWithoutAWord) {
    Device::current().locale = "xx";
    LocalizationHelper::Init(lookUp, carried);
    // Reading the language must not store the fallback, so the value is checked both before and
    // after the read.
    EXPECT_EQ(storedLanguage(), -1);
    EXPECT_EQ(LocalizationHelper::CurrentLanguage(), Language::English);
    EXPECT_EQ(storedLanguage(), -1);
}

TEST(LocalizationHelperTest, AStoredChoiceWinsAndIsMappedToo) {
    // The stored 40 goes through the mapping like a device language, and the settings are
    // rewritten to 41, the mapped result.
    Settings::setInt(LocalizationHelper::PLAYER_LANGUAGE_KEY, 40);
    LocalizationHelper::Init(lookUp, carried);
    EXPECT_EQ(LocalizationHelper::CurrentLanguage(), Language::ChineseTraditional);
    EXPECT_EQ(storedLanguage(), 41);
    // This reads the locale alone, before any mapping, so Simplified stays Simplified. Underscore
    // and hyphen both separate the region.
    EXPECT_EQ(LocalizationHelper::languageOfLocale("zh_CN"), Language::ChineseSimplified);
    EXPECT_EQ(LocalizationHelper::languageOfLocale("pt-BR"), Language::Portuguese);
}

class LocalizerTest : public testing::Test {
protected:
    // French is chosen because the entry lists in these tests have none for it, which puts a
    // localizer on its first entry. The label starts with a text of its own so that a kept text
    // can be told from a cleared one.
    LocalizerTest() {
        Settings::setInt(LocalizationHelper::PLAYER_LANGUAGE_KEY, static_cast<int>(Language::French));
        LocalizationHelper::Init(lookUp, carried);
        label.setText("as authored");
    }

    // Sets the list from its text form, as a scene field would be, and returns the component so
    // that a key can be set in the same statement.
    LocalizationConfigText& localizer(const std::string& entries) {
        Fields(text).set("configList", entries);
        return text;
    }

    // The order of these members matters: both components are added to the node, and the localizer
    // finds the label already there.
    Node& node = Node::create("Text");
    Label& label = node.add<Label>();
    LocalizationConfigText& text = node.add<LocalizationConfigText>();
};

TEST_F(LocalizerTest, AMissingLanguageShowsTheFirstEntryInItsOwnLanguage) {
    // With French current, the first entry decides the words as well as the size: English text at
    // 44.
    localizer("English:44 German:38").SetKey("ui_Main_1", {5});
    EXPECT_EQ(std::pair(label.text(), label.fontSize()), std::pair(std::string("5 fish"), 44.f));
    LocalizationHelper::setCurrentLanguage(Language::German);
    EXPECT_EQ(std::pair(label.text(), label.fontSize()), std::pair(std::string("5 Fische"), 38.f));
    // The list has two entries, so index 7 leaves the German text alone, while -1 goes to the
    // first entry although German is still the current language.
    text.SetConfig(7);
    EXPECT_EQ(label.text(), "5 Fische");
    text.SetConfig(-1);
    EXPECT_EQ(label.text(), "5 fish");
}

TEST_F(LocalizerTest, ArgumentsFillPlacesLinesBreakAndAMissingKeyKeepsTheText) {
    // Without arguments the places stay in the text as they are written.
    text.SetKey("ui_Main_1");
    EXPECT_EQ(label.text(), "{0} fish");
    text.SetKey("ui_Main_2");
    EXPECT_EQ(label.text(), "first\nsecond");
    text.SetKey("ui_none");
    EXPECT_EQ(label.text(), "first\nsecond");
    text.SetKey("");
    EXPECT_EQ(label.text(), "first\nsecond");
    // Only with this flag does an empty key clear the label; without it the last text stays, as
    // for an unknown key.
    text.IsCanBeNull = true;
    text.SetKey("");
    EXPECT_EQ(label.text(), "");
}

TEST_F(LocalizerTest, ATextThatCannotTakeItsArgumentsIsShownAsItIs) {
    std::vector<std::string> log;
    Log::setListener([&](const std::string& line) { log.push_back(line); });
    // One argument cannot fill the place {1}, and the brace at the end is never closed. The raw
    // text is shown and a single line is logged.
    text.SetKey("ui_Main_3", {"a"});
    EXPECT_EQ(label.text(), "{1} is {");
    EXPECT_THAT(log, ElementsAre(testing::StartsWith("文本格式错误")));
    // The listener refers to the local log, so it is taken off before that goes out of scope.
    Log::setListener({});
}

TEST_F(LocalizerTest, ARichTextTakesItsLanguagesSpacingsAndKeepsItsFontAndMaterial) {
    Node& rich = Node::create("RichText");
    Label& richLabel = rich.add<Label>();
    auto& mesh = rich.add<LocalizationConfigTextMesh>();
    // The English entry gives only a size, which leaves its font and material empty. The German
    // one adds four numbers before its font and material.
    Fields(mesh).set("configList", "English:50 German:50:0:0:1:0.5:Round:Glow");
    EXPECT_THAT(std::pair(mesh.configList[1].font, mesh.configList[1].material), std::pair("Round", "Glow"));
    EXPECT_THAT(std::pair(mesh.configList[0].font, mesh.configList[0].material), std::pair("", ""));

    mesh.SetKey("ui_Main_2");
    const float tight = richLabel.preferredSize().y;
    LocalizationHelper::setCurrentLanguage(Language::German);
    // The text has two lines and so one gap between them. A spacing of 0.5 at size 50 widens it by
    // 25.
    EXPECT_NEAR(richLabel.preferredSize().y, tight + 25, 0.01f);
    // Going back must take the spacing off again, although the English entry names none.
    LocalizationHelper::setCurrentLanguage(Language::English);
    EXPECT_NEAR(richLabel.preferredSize().y, tight, 0.01f);

    // In a plain text's list the font follows directly after the size, with no spacings between.
    Fields(text).set("configList", "English:44:Round");
    EXPECT_EQ(text.configList[0].font, "Round");
}

TEST_F(LocalizerTest, AnEmptyListFollowsNoLanguageChangeAndADestroyedOneHearsNone) {
    // No list has been set here, so the text is resolved once and the switch to German passes it
    // by.
    text.SetKey("ui_Main_1", {2});
    LocalizationHelper::setCurrentLanguage(Language::German);
    EXPECT_EQ(label.text(), "2 fish");

    localizer("German:40");
    // German is current already, so the test leaves it first to make the next call a real change.
    LocalizationHelper::setCurrentLanguage(Language::English);
    LocalizationHelper::setCurrentLanguage(Language::German);
    EXPECT_EQ(label.text(), "2 Fische");
    node.destroy();
    Scene::runFrame(0);
    // Destroying the node must also remove its handler, or a later change would reach a dead
    // component.
    EXPECT_TRUE(LocalizationHelper::OnLanguage.empty());
}

}  // namespace
