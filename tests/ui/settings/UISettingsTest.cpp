#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Dropdown.h"
#include "engine/canvas/InputField.h"
#include "engine/canvas/Label.h"
#include "engine/core/Resources.h"
#include "engine/core/Settings.h"
#include "engine/platform/GameWindow.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "framework/core/MyTools.h"
#include "framework/events/GameEvents.h"
#include "framework/localization/LanguageTable.h"
#include "framework/localization/LocalizationConfigText.h"
#include "framework/localization/LocalizationHelper.h"
#include "framework/sound/SoundManager.h"
#include "framework/widgets/VeyImageState.h"
#include "game/GameConfig.h"
#include "services/adverts/OvraGlogbal.h"
#include "services/cloud/IGameCenter.h"
#include "services/standins/StandIns.h"
#include "support/RulesProfile.h"
#include "ui/settings/LanguageEntries.h"
#include "ui/settings/UISetHome.h"
#include "ui/settings/UISettings.h"

namespace {

/// An account service that is signed in and answers as told: an upload with its status or never, a download with a
/// status and a text.
class ScriptedCloud : public IGameCenter {
public:
    bool IsSignIn() const override { return true; }
    void setIsSignIn(bool) override {}
    void Init(bool) override {}
    void Authenticate(StatusCallback onSignIn) override { onSignIn(StatusCodes::Success); }
    void OpenSavedGame(const std::string&, SavedGameCallback onOpen) override { onOpen(downloadStatus, downloadText); }
    void SaveGame(const std::string&, const std::string& savedData, StatusCallback onSave) override {
        uploaded = savedData;
        if (uploadStatus) onSave(*uploadStatus);
    }
    void ReportScore(const std::string&, std::int64_t, StatusCallback) override {}
    void ShowLeaderboard(const std::string&) override {}
    void LoadLeaderboardData(const std::string&, UserScope, int, int, TimeScope, LeaderboardCallback) override {}

    /// Empty: the upload never answers.
    std::optional<StatusCodes> uploadStatus = StatusCodes::Success;
    StatusCodes downloadStatus = StatusCodes::Success;
    std::optional<std::string> downloadText;
    std::string uploaded;
};

const char* const toastXml = R"(<Node name="Tips" component="UITips">
    <Node name="OperTips" component="Image" picture="Theme/Toast" size="900,130">
      <Node name="Text" component="Label" size="820,104"><Add component="LocalizationConfigText"/></Node>
    </Node></Node>)";

/// The settings window from its template over a new player named "Marlo" in country 1, with the toast beside it
/// and a cloud that does what each test tells it.
class UISettingsTest : public RulesProfile {
protected:
    UISettingsTest() {
        GameWindow::requireContext();
        LocalizationHelper::Init(
            [](const std::string& key, std::string_view language) { return LanguageTable::Ins().text(key, language); },
            [](Language language) { return language; });
        LocalizationHelper::setCurrentLanguage(Language::English);
        DataInitHelper::Deserialize(Resources::read("Data.bytes").value_or(""));
        StandIns::install(StandIns::Pace::Lockstep);
        OvraGlogbal::Instance()->Init();
        load();
        user.setName("Marlo");
        user.setCountry(1);
        user.Save();
        Node& screen = Node::create("Screen");
        MyTools::MainCanvas = Handle<Canvas>(&screen.add<Canvas>());
        UISettings::setGameCenter(&cloud);
        // The windows have a layer of their own, and the toast lies in front of it, as in the game.
        Node& windows = Node::create("Windows", &screen);
        window = &Template::load("UIWindow/UISettings")->instantiate(&windows).get<UISettings>();
        tips = &Template::parse(toastXml).instantiate(&screen);
        window->show();
        GameConfig::isCanUpload = true;
        GameConfig::isCanDownload = true;
    }
    ~UISettingsTest() override {
        UISettings::setGameCenter(nullptr);
        Scene::quit();
    }

    void press(std::string_view path) { window->child<Button>(path).onClick.raise(); }
    void runSeconds(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) Scene::runFrame(1.0 / 60);
    }
    /// The key of the toast shown last, or empty.
    std::string toast() const {
        Node& shown = tips->child("OperTips");
        return shown.activeSelf() ? shown.child<LocalizationConfigText>("Text").localizationKey : std::string();
    }
    /// Presses a cloud button and waits out the cloud's time.
    void cloudAction(std::string_view button) {
        press("Window/BtnUp");
        press(button);
        runSeconds(UISettings::CloudWaitSeconds + 0.1);
    }
    void nameEdited(const std::string& text) {
        InputField& input = window->child<InputField>("Window/NameInput");
        input.setText(text);
        input.onEndEdit.raise(text);
    }

    void shot(const std::string& name) {
        Scene::runFor(0.4);
        if (const char* folder = std::getenv("GULPMAW_SHOTS"))
            Renderer::screenshot(std::filesystem::path(folder) / (name + ".png"));
    }

    ScriptedCloud cloud;
    Node* tips = nullptr;
    UISettings* window = nullptr;
};

constexpr std::string_view upload = "CloudStorage/Assess/YellowButton";
constexpr std::string_view restore = "CloudStorage/Assess/BuleButton";

TEST_F(UISettingsTest, ANameIsMeasuredByItsWidthAndOnlyANarrowEnoughOneIsKept) {
    struct Case {
        const char* text;
        int width;
        bool kept;
    };
    const Case cases[] = {
        {"鲨鱼鲨鱼鲨鱼鲨", 14, false},          // 7 CJK characters
        {"鲨鱼鲨鱼鲨鱼", 12, true},             // 6 of them
        {"Abcdefghijkl", 12, true},             // 12 Latin letters
        {"Abcdefghijklm", 13, false},           // 13
        {"Щукащукащукащукащука", 0, true},      // Cyrillic only counts nothing, however long
        {"Åsa鲨鱼", 7, true},                   // Latin-1 counts 1
        {"ひらがなひらがなひらがな", 0, true},  // outside both ranges
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SettingsWindow::nameWidth(c.text), c.width) << c.text;
        const std::string before = user.Name();
        nameEdited(c.text);
        const InputField& input = window->child<InputField>("Window/NameInput");
        EXPECT_EQ(user.Name(), c.kept ? c.text : before) << c.text;
        EXPECT_EQ(input.text(), c.kept ? c.text : "") << c.text;
        EXPECT_EQ(window->child<Label>("Window/NameInput/InputBox/Placeholder").text(), user.Name()) << c.text;
    }
}

TEST_F(UISettingsTest, AnEmptyNameIsIgnoredAndAKeptOneSurvivesARestart) {
    nameEdited("");
    EXPECT_EQ(user.Name(), "Marlo");
    nameEdited("Щука");
    // A new run reads the stored record.
    Settings::close();
    Settings::open(profile.path());
    load();
    EXPECT_EQ(user.Name(), "Щука");
    nameEdited("Abcdefghijklm");
    Settings::close();
    Settings::open(profile.path());
    load();
    EXPECT_EQ(user.Name(), "Щука");
}

TEST_F(UISettingsTest, EachLanguageShowsItsEntryAndAnEntryStoresItsLanguage) {
    const std::pair<Language, int> shown[] = {
        {Language::English, 0},    {Language::ChineseSimplified, 1}, {Language::ChineseTraditional, 1},
        {Language::Chinese, 1},    {Language::Japanese, 2},          {Language::Korean, 3},
        {Language::Indonesian, 4}, {Language::Portuguese, 5},        {Language::French, 6},
        {Language::German, 7},     {Language::Spanish, 8},           {Language::Vietnamese, 9},
        {Language::Russian, 0},
    };
    for (const auto& [language, entry] : shown) EXPECT_EQ(LanguageEntries::entryOf(language), entry) << int(language);
    const int stored[] = {10, 41, 22, 23, 20, 28, 14, 15, 34, 39};
    for (int entry = 0; entry < 10; ++entry) {
        window->OnLanguageChanged(entry);
        EXPECT_EQ(Settings::getInt(LocalizationHelper::PLAYER_LANGUAGE_KEY, -1), stored[entry]) << entry;
    }
    // Simplified Chinese shows the traditional entry, and choosing that entry stores traditional.
    LocalizationHelper::setCurrentLanguage(Language::ChineseSimplified);
    window->show();
    EXPECT_EQ(window->child<Dropdown>("Window/Language/Dropdown").value(), 1);
    window->OnLanguageChanged(1);
    EXPECT_EQ(Settings::getInt(LocalizationHelper::PLAYER_LANGUAGE_KEY, -1), 41);
}

TEST_F(UISettingsTest, ChoosingALanguageRelabelsTextsThatAreAlreadyShown) {
    runSeconds(0.1);
    const Label& title = window->child<Label>("Window/Top/Text");
    EXPECT_EQ(title.text(), "Settings");
    window->child<Dropdown>("Window/Language/Dropdown").setValue(7);
    EXPECT_EQ(title.text(), "Einstellungen");
    EXPECT_EQ(LocalizationHelper::CurrentLanguage(), Language::German);
}

TEST_F(UISettingsTest, AnUploadThatSucceedsLocksTheButtonAndASecondPressIsRefused) {
    cloudAction(upload);
    EXPECT_EQ(toast(), "ui_Prompt_13");
    EXPECT_FALSE(GameConfig::isCanUpload);
    EXPECT_FALSE(window->isCloudOpen());
    EXPECT_TRUE(UserData::canDecode(cloud.uploaded));
    cloud.uploaded.clear();
    press("Window/BtnUp");
    press(upload);
    EXPECT_EQ(toast(), "ui_Prompt_22");
    EXPECT_TRUE(cloud.uploaded.empty());
}

TEST_F(UISettingsTest, AnUploadWaitsItsThreeSecondsAndSilenceCountsAsATimeOut) {
    cloud.uploadStatus.reset();
    press("Window/BtnUp");
    press(upload);
    runSeconds(UISettings::CloudWaitSeconds - 0.2);
    EXPECT_TRUE(window->isCloudOpen());
    EXPECT_TRUE(window->child("CloudStorage/Assess/Load").activeSelf());
    EXPECT_FALSE(window->child("CloudStorage/Assess/YellowButton").activeSelf());
    runSeconds(0.3);
    EXPECT_EQ(toast(), "ui_Prompt_21");
    EXPECT_FALSE(window->isCloudOpen());
    // Nothing was saved, so the player may try again at once.
    EXPECT_TRUE(GameConfig::isCanUpload);
    shot("settings-upload-timeout");
}

TEST_F(UISettingsTest, AFailedCloudActionToastsItsStatusAndLocksNothing) {
    const std::pair<StatusCodes, const char*> failures[] = {
        {StatusCodes::ServiceDisabled, "ui_Prompt_17"},         {StatusCodes::SignInRequired, "ui_Prompt_18"},
        {StatusCodes::InvalidAccount, "ui_Prompt_18"},          {StatusCodes::NetworkError, "ui_Prompt_19"},
        {StatusCodes::AccountDisabledFunction, "ui_Prompt_20"}, {StatusCodes::Error, "ui_Prompt_21"}};
    for (const auto& [status, key] : failures) {
        cloud.uploadStatus = status;
        cloudAction(upload);
        EXPECT_EQ(toast(), key) << int(status);
        cloud.downloadStatus = status;
        cloudAction(restore);
        EXPECT_EQ(toast(), key) << int(status);
    }
    EXPECT_TRUE(GameConfig::isCanUpload);
    EXPECT_TRUE(GameConfig::isCanDownload);
    EXPECT_EQ(user.Name(), "Marlo");
}

TEST_F(UISettingsTest, ARestoreOfNothingOrOfAnUnreadableTextChangesNothing) {
    for (const std::optional<std::string>& text :
         {std::optional<std::string>(), std::optional<std::string>("bm90IGEgc2F2ZQ==")}) {
        cloud.downloadText = text;
        user.setDiamonds(55);
        cloudAction(restore);
        EXPECT_EQ(toast(), "ui_Prompt_16");
        EXPECT_FALSE(window->isCloudOpen());
        EXPECT_TRUE(GameConfig::isCanDownload);
        EXPECT_EQ(user.Name(), "Marlo");
        EXPECT_EQ(user.diamonds(), 55);
    }
    shot("settings-restore-unreadable");
}

TEST_F(UISettingsTest, ARestoredRecordReplacesTheLiveOneAndTheWindowClosesASecondLater) {
    user.setName("Cloudy");
    user.setDiamonds(1234);
    cloud.downloadText = user.GetSaveGameData();
    user.setName("Marlo");
    user.setDiamonds(5);
    user.Save();
    cloudAction(restore);
    EXPECT_EQ(toast(), "ui_Prompt_15");
    EXPECT_FALSE(GameConfig::isCanDownload);
    EXPECT_EQ(user.Name(), "Cloudy");
    EXPECT_EQ(user.diamonds(), 1234);
    EXPECT_TRUE(window->IsShow());
    runSeconds(UISettings::ReloadSeconds + 0.1);
    EXPECT_FALSE(window->IsShow());
    // A second restore waits for the lobby to re-arm it.
    window->show();
    press("Window/BtnUp");
    press(restore);
    EXPECT_EQ(toast(), "ui_Prompt_22");
}

TEST_F(UISettingsTest, TheCountryListOpensAtTheCurrentCountryAndAnEntryChoosesIt) {
    user.setCountry(5);
    press("Window/Country/Dropdown");
    EXPECT_TRUE(window->isCountryOpen());
    EXPECT_FLOAT_EQ(window->child("Window/Country/Dropdown/Template/Viewport/Content").anchoredPosition().y, 440);
    int changes = 0;
    GameEvents::OnCountryChange.subscribe(window, [&changes] { ++changes; });
    window->child<Button>("Window/Country/Dropdown/Template/Viewport/Content/Item7/Button").onClick.raise();
    EXPECT_EQ(user.Country(), 7);
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(window->isCountryOpen());
    // Pressed again, it toggles.
    press("Window/Country/Dropdown");
    press("Window/Country/Dropdown");
    EXPECT_FALSE(window->isCountryOpen());
}

TEST_F(UISettingsTest, WhileTheCountryListIsOpenOnlyEntriesInsideTheBandShow) {
    press("Window/Country/Dropdown");
    runSeconds(0.5);
    int shown = 0;
    for (int index = 1; index <= 28; ++index) {
        Node& entry = window->child(fmt::format("Window/Country/Dropdown/Template/Viewport/Content/Item{}", index));
        const float height = entry.position().y;
        EXPECT_EQ(entry.activeSelf(), height > window->minHight && height < window->maxHight) << index;
        shown += entry.activeSelf();
    }
    EXPECT_GT(shown, 0);
    EXPECT_LT(shown, 28);
    shot("settings-country");
}

TEST_F(UISettingsTest, TheSoundSwitchTurnsMusicAndEffectsTogetherAndItsPictureFollows) {
    SoundManager& sound = SoundManager::Manage();
    for (int expected : {0, 1, 0}) {
        press("Window/Music/Button");
        EXPECT_EQ(sound.BGMPlayState(), expected);
        EXPECT_EQ(sound.EffectPlayState(), expected);
        EXPECT_EQ(window->child<VeyImageState>("Window/Music/Button").stateIndex(), expected);
    }
    EXPECT_EQ(Settings::getInt(SoundManager::PP_SOUND_PLAY_STATE, -1), 0);
}

TEST_F(UISettingsTest, ShowingAndClosingTurnTheLobbyBarOffAndOn) {
    std::vector<bool> road;
    GameEvents::OnOpenRoad.subscribe(window, [&road](bool open) { road.push_back(open); });
    window->close();
    window->show();
    press("Window/Top/Close");
    EXPECT_THAT(road, testing::ElementsAre(false, true));
    EXPECT_FALSE(window->IsShow());
}

TEST_F(UISettingsTest, TheAvatarBadgeFollowsAWaitingAvatarAndTheShortSettingsShowItOnlyOnARedraw) {
    constexpr std::string_view badge = "Window/ShowHead/AtlasBtn/RedPoint";
    user.setFishRewardIsGet(1, 0, "0");  // fish 1's avatar waits to be claimed
    window->close();
    window->show();
    EXPECT_TRUE(window->child(badge).activeSelf());
    user.setFishRewardIsGet(1, 0, "1");
    GameEvents::OnHeadRedTipsChange.raise();
    EXPECT_FALSE(window->child(badge).activeSelf());

    user.setFishRewardIsGet(1, 0, "0");
    auto& home = Template::load("UIWindow/UISetHome")->instantiate(window->node().parent()).get<UISetHome>();
    home.show();
    EXPECT_TRUE(home.child(badge).activeSelf());
    home.close();
    home.show();
    EXPECT_FALSE(home.child(badge).activeSelf());
    home.close();
    user.setCurHeadFrameIcon(2);
    home.show();
    EXPECT_TRUE(home.child(badge).activeSelf());
}

}  // namespace
