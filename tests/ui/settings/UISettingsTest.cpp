/*
 * Runs the settings window, built from its shipped template, against a scripted cloud and a stored
 * player profile. A case sets the record or the cloud's answers, presses buttons or moves a
 * finger, steps the scene by sixtieths of a second, and then reads the toast's key, the live user
 * record or the stored settings. Several switches the window obeys, such as the upload and
 * download permissions, are global, so the fixture sets them anew for every test. The short
 * settings window is loaded beside the full one where the two are compared.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Dropdown.h"
#include "engine/canvas/InputField.h"
#include "engine/canvas/Label.h"
#include "engine/core/Input.h"
#include "engine/core/Settings.h"
#include "engine/core/WallClock.h"
#include "engine/platform/GameWindow.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "framework/core/MyTools.h"
#include "framework/data/DataManage.h"
#include "framework/data/rows/DPartyReward.h"
#include "framework/data/rows/DTalent.h"
#include "framework/events/GameEvents.h"
#include "framework/localization/LocalizationConfigText.h"
#include "framework/localization/LocalizationHelper.h"
#include "framework/sound/SoundManager.h"
#include "framework/widgets/VeyImageState.h"
#include "framework/windows/WindowManage.h"
#include "game/GameConfig.h"
#include "game/league/MyPartyLogic.h"
#include "services/adverts/OvraGlogbal.h"
#include "services/cloud/IGameCenter.h"
#include "services/standins/StandIns.h"
#include "support/RulesProfile.h"
#include "support/ShippedTexts.h"
#include "ui/lobby/LobbyFlow.h"
#include "ui/lobby/UIMain.h"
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
    // The callbacks run inside the call itself, so any waiting seen in the tests comes from the
    // window and not from this cloud.
    void Authenticate(StatusCallback onSignIn) override { onSignIn(StatusCodes::Success); }
    void OpenSavedGame(const std::string&, SavedGameCallback onOpen) override { onOpen(downloadStatus, downloadText); }
    void SaveGame(const std::string&, const std::string& savedData, StatusCallback onSave) override {
        // Kept before the answer is decided, so even an upload that never answers leaves its text
        // here.
        uploaded = savedData;
        if (uploadStatus) onSave(*uploadStatus);
    }
    void ReportScore(const std::string&, std::int64_t, StatusCallback) override {}
    void ShowLeaderboard(const std::string&) override {}
    void LoadLeaderboardData(const std::string&, UserScope, int, int, TimeScope, LeaderboardCallback) override {}

    /// Empty: the upload never answers.
    std::optional<StatusCodes> uploadStatus = StatusCodes::Success;
    StatusCodes downloadStatus = StatusCodes::Success;
    // Empty with a Success status stands for an account that holds no saved game.
    std::optional<std::string> downloadText;
    std::string uploaded;
};

// The text node carries LocalizationConfigText so that tests can compare the toast's key, which
// does not depend on the language in use.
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
        useShippedTablesAndTexts();
        StandIns::install(StandIns::Pace::Lockstep);
        OvraGlogbal::Instance()->Init();
        load();
        user.setName("Marlo");
        user.setCountry(1);
        // Stored as well as set, so a test that reopens the settings finds "Marlo" and not a blank
        // player.
        user.Save();
        Node& screen = Node::create("Screen");
        MyTools::MainCanvas = Handle<Canvas>(&screen.add<Canvas>());
        UISettings::setGameCenter(&cloud);
        // The windows have a layer of their own, and the toast lies in front of it, as in the game.
        Node& windows = Node::create("Windows", &screen);
        window = &Template::load("UIWindow/UISettings")->instantiate(&windows).get<UISettings>();
        tips = &Template::parse(toastXml).instantiate(&screen);
        window->show();
        // These are global and a successful upload or restore leaves its one false, so without
        // this the result of a test would depend on which ran before it.
        GameConfig::isCanUpload = true;
        GameConfig::isCanDownload = true;
    }
    ~UISettingsTest() override {
        // The cloud is a member and dies right after this body, so the static pointer to it is
        // cleared first.
        UISettings::setGameCenter(nullptr);
        Scene::quit();
    }

    // Raises the click directly, without a pointer or a position on the screen. Cases about real
    // touches use tap instead.
    void press(std::string_view path) { window->child<Button>(path).onClick.raise(); }
    // Whole frames only, the fraction is dropped: 0.1 seconds gives 6 frames, 0.5 gives 30.
    void runSeconds(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) Scene::runFrame(1.0 / 60);
    }
    /// The key of the toast shown last, or empty.
    std::string toast() const {
        Node& shown = tips->child("OperTips");
        // A toast that has gone counts as none, so a key left over in its text is not reported.
        return shown.activeSelf() ? shown.child<LocalizationConfigText>("Text").localizationKey : std::string();
    }
    /// Presses a cloud button and waits out the cloud's time.
    void cloudAction(std::string_view button) {
        press("Window/BtnUp");
        press(button);
        // The extra tenth is six frames, enough to be past the end of the wait and not right on
        // it.
        runSeconds(UISettings::CloudWaitSeconds + 0.1);
    }
    // The text is put in the field as well as passed to the event, so a test can tell whether the
    // handler left the field alone or emptied it.
    void nameEdited(const std::string& text) {
        InputField& input = window->child<InputField>("Window/NameInput");
        input.setText(text);
        input.onEndEdit.raise(text);
    }

    /// A finger on the screen, one frame a step.
    static void fingerAt(InputEvent::Kind kind, Vec2 at) {
        Input::push({.kind = kind, .position = at});
        Scene::runFrame(1.0 / 60);
    }
    static Vec2 middle(const Node& node) { return Canvas::localToScreen(node, node.rect().center()); }
    // Press and release take a frame apiece at the node's middle, so the node has to be laid out
    // and in view when this is called.
    static void tap(const Node& node) {
        fingerAt(InputEvent::Kind::PointerDown, middle(node));
        fingerAt(InputEvent::Kind::PointerUp, middle(node));
    }
    /// Drags the open country list this far up, in its own units, slowly enough to stop where it was let go.
    void dragCountries(float units) {
        // Points are worked out in the list's units and then converted, so the distance does not
        // depend on the size of the window. A drag of 700 moves about 23 units a frame for 30
        // frames, rests for half a second, lifts, and gives the list another half second to
        // settle. A positive distance brings up later countries, a negative one earlier ones.
        const Node& list = window->child(countryList);
        const Vec2 from = list.rect().center();
        constexpr int steps = 30;
        fingerAt(InputEvent::Kind::PointerDown, Canvas::localToScreen(list, from));
        for (int step = 1; step <= steps; ++step)
            fingerAt(InputEvent::Kind::PointerMove,
                     Canvas::localToScreen(list, from + Vec2(0, units * float(step) / steps)));
        const Vec2 to = Canvas::localToScreen(list, from + Vec2(0, units));
        // Held still a moment, so that it does not coast on.
        for (int hold = 0; hold < 30; ++hold) fingerAt(InputEvent::Kind::PointerMove, to);
        fingerAt(InputEvent::Kind::PointerUp, to);
        runSeconds(0.5);
    }
    /// The country entries the list shows now.
    std::vector<int> shownCountries() const {
        // Filled in rising order, which callers rely on when they take the second or the last but
        // one as a neighbour of the edge.
        std::vector<int> shown;
        for (int index = 1; index <= countryCount; ++index) {
            if (window->child(fmt::format("{}/Item{}", countryContent, index)).activeSelf()) shown.push_back(index);
        }
        return shown;
    }

    static constexpr std::string_view countryList = "Window/Country/Dropdown/Template";
    static constexpr std::string_view countryContent = "Window/Country/Dropdown/Template/Viewport/Content";
    // The entries are named Item1 to Item28, so loops over them start at 1 and include this
    // number.
    static constexpr int countryCount = 28;

    void shot(const std::string& name) {
        // The time passes whether or not a picture is wanted, so runs with and without the
        // variable behave alike. Call it last in a test, since it moves the scene on by 0.4
        // seconds.
        Scene::runFor(0.4);
        if (const char* folder = std::getenv("GULPMAW_SHOTS"))
            Renderer::screenshot(std::filesystem::path(folder) / (name + ".png"));
    }

    ScriptedCloud cloud;
    // Both pointers lead into the scene tree that the destructor's Scene::quit ends. They are not
    // deleted here.
    Node* tips = nullptr;
    UISettings* window = nullptr;
};

// The colour tells the buttons apart: yellow uploads the record, blue fetches it back.
constexpr std::string_view upload = "CloudStorage/Assess/YellowButton";
constexpr std::string_view restore = "CloudStorage/Assess/BuleButton";

// A CJK character counts 2, a Latin one 1 and other scripts 0; a width of 12 is kept and 13
// refused. "Åsa鲨鱼" is 3 + 4 = 7.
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
        // Read anew for each case, because kept names carry over: when the 13-letter name is
        // refused, the name that must remain is "Abcdefghijkl".
        const std::string before = user.Name();
        nameEdited(c.text);
        const InputField& input = window->child<InputField>("Window/NameInput");
        EXPECT_EQ(user.Name(), c.kept ? c.text : before) << c.text;
        // A refused text is wiped from the field, and the placeholder then shows the name still in
        // force.
        EXPECT_EQ(input.text(), c.kept ? c.text : "") << c.text;
        EXPECT_EQ(window->child<Label>("Window/NameInput/InputBox/Placeholder").text(), user.Name()) << c.text;
    }
}

TEST_F(UISettingsTest, AnEmptyNameIsIgnoredAndAKeptOneSurvivesARestart) {
    // An empty text would measure 0 and pass the width test, so it needs a refusal of its own.
    nameEdited("");
    EXPECT_EQ(user.Name(), "Marlo");
    nameEdited("Щука");
    // A new run reads the stored record.
    Settings::close();
    Settings::open(profile.path());
    load();
    EXPECT_EQ(user.Name(), "Щука");
    // A refused name must not reach the store either, which only another reopening can show.
    nameEdited("Abcdefghijklm");
    Settings::close();
    Settings::open(profile.path());
    load();
    EXPECT_EQ(user.Name(), "Щука");
}

// All three Chinese settings share entry 1, and Russian, which has no entry of its own, falls back
// to entry 0.
TEST_F(UISettingsTest, EachLanguageShowsItsEntryAndAnEntryStoresItsLanguage) {
    const std::pair<Language, int> shown[] = {
        {Language::English, 0},    {Language::ChineseSimplified, 1}, {Language::ChineseTraditional, 1},
        {Language::Chinese, 1},    {Language::Japanese, 2},          {Language::Korean, 3},
        {Language::Indonesian, 4}, {Language::Portuguese, 5},        {Language::French, 6},
        {Language::German, 7},     {Language::Spanish, 8},           {Language::Vietnamese, 9},
        {Language::Russian, 0},
    };
    for (const auto& [language, entry] : shown) EXPECT_EQ(LanguageEntries::entryOf(language), entry) << int(language);
    // Indexed by entry: entry 1 stores 41, traditional Chinese, and entry 7 stores 15, German.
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

// Picking the entry already shown leaves the dropdown's value as it was, so a handler that hears
// only changes of value would miss it. The case therefore taps the real list instead of calling
// OnLanguageChanged.
TEST_F(UISettingsTest, PickingTheLanguageEntryAlreadyShownFromTheListStillStoresItsLanguage) {
    constexpr std::string_view dropdown = "Window/Language/Dropdown";
    struct Case {
        Language current;
        int entry;
        int stored;
    };
    // Simplified and plain Chinese show the traditional entry, and picking it, already shown, stores traditional.
    const Case cases[] = {{Language::ChineseSimplified, 1, 41}, {Language::Chinese, 1, 41}};
    for (const Case& c : cases) {
        LocalizationHelper::setCurrentLanguage(c.current);
        window->show();
        runSeconds(0.1);
        // If another entry were showing, the tap below would be an ordinary change and prove
        // nothing.
        ASSERT_EQ(window->child<Dropdown>(dropdown).value(), c.entry) << int(c.current);
        tap(window->child(dropdown));
        ASSERT_TRUE(window->child<Dropdown>(dropdown).isOpen());
        runSeconds(0.1);
        // Rows of the open list are named by their index, so entry 1 is the node "1".
        tap(window->child(fmt::format("{}/List/Rows/Viewport/Content/{}", dropdown, c.entry)));
        EXPECT_FALSE(window->child<Dropdown>(dropdown).isOpen());
        EXPECT_EQ(Settings::getInt(LocalizationHelper::PLAYER_LANGUAGE_KEY, -1), c.stored) << int(c.current);
        EXPECT_EQ(int(LocalizationHelper::CurrentLanguage()), c.stored) << int(c.current);
    }
}

TEST_F(UISettingsTest, ChoosingALanguageRelabelsTextsThatAreAlreadyShown) {
    runSeconds(0.1);
    const Label& title = window->child<Label>("Window/Top/Text");
    EXPECT_EQ(title.text(), "Settings");
    // No frame runs between this and the check, so the label must be given its new text within the
    // change itself. Entry 7 is German.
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
    // Emptied so that a refused press which still reached the cloud would show up as new text.
    cloud.uploaded.clear();
    press("Window/BtnUp");
    // A refusal toasts at once, so this presses directly and does not wait as cloudAction does.
    press(upload);
    EXPECT_EQ(toast(), "ui_Prompt_22");
    EXPECT_TRUE(cloud.uploaded.empty());
}

TEST_F(UISettingsTest, AnUploadWaitsItsThreeSecondsAndSilenceCountsAsATimeOut) {
    cloud.uploadStatus.reset();
    press("Window/BtnUp");
    press(upload);
    // Stops 0.2 seconds short of the limit, where the panel must still be up with its loading sign
    // in place of the button. The next 0.3 seconds carry it 0.1 past.
    runSeconds(UISettings::CloudWaitSeconds - 0.2);
    EXPECT_TRUE(window->isCloudOpen());
    EXPECT_TRUE(window->child("CloudStorage/Assess/Load").activeSelf());
    EXPECT_FALSE(window->child("CloudStorage/Assess/YellowButton").activeSelf());
    runSeconds(0.3);
    // Silence gives the same key as a plain Error status.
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
    // Every pass after the first also depends on the one before it having locked neither button,
    // or the toast would be the refusal's key.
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
        // First no saved text at all, then a text that is not a record. Both must end in the same
        // toast.
        cloud.downloadText = text;
        // Set on the live record without saving, so a restore that reloaded or reset the player
        // would lose the 55.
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
    // The lobby behind the window, and a loader of maps that notes what it is asked for. The lobby's board reads
    // every talent.
    std::vector<DTalent> talents(8);
    // Ids run from 1 to 8 while the vector starts at 0.
    for (int id = 1; id <= 8; ++id) talents[id - 1].id = id;
    DataManage::Instance().cacheTable("DTalent", talents);
    Node& windows = *window->node().parent();
    WindowManage::Instance().setWindowLoader([&windows](const std::string& name) -> UIWindow* {
        // Other windows asked for during the restore get none; this test needs just the lobby.
        if (name != "UIMain") return nullptr;
        return &Template::load("UIWindow/UIMain")->instantiate(&windows).get<UIMain>();
    });
    std::vector<int> maps;
    LobbyFlow::loadMap = [&maps](int map) { maps.push_back(map); };
    UIMain& lobby = *WindowManage::Instance().getWindow<UIMain>();
    lobby.show();
    // The lobby was added later under the same parent and would otherwise lie in front of the
    // settings.
    window->node().moveToFront();
    // Any value but 0 will do: the restore has to put it back to 0.
    GameConfig::ordinaryBoxTime = 30;

    // A record saved in an earlier week, with a survival record of that week, no tasks drawn yet, and a party that
    // has ended unpaid.
    user.setName("Cloudy");
    user.setDiamonds(1234);
    user.setThisweekLiveRecord(95);
    // Entered with the ticket of the first row of rewards there are, and won.
    MyPartyLogic::savePartyEnrollInformation((*DataManage::rows<DPartyReward>().begin()).type);
    // The score goes in before the two rank refreshes, which work out the player's place from it.
    user.setPartyHarpoonsScore(1'000'000);
    MyPartyLogic::RefreshPartyRank();
    MyPartyLogic::RefreshMyPartyRank();
    // One second in the past, so the party counts as over when the restored record is looked at.
    user.setPartySettlementTime(WallClock::unixSeconds() - 1);
    // These two must start empty, or finding them filled at the end would not show that the reload
    // drew them.
    ASSERT_TRUE(user.RankList().empty());
    ASSERT_TRUE(user.getDailyDatas().empty());
    // The snapshot is taken here, and the live record is then given different values, so each
    // check after the restore can tell which of the two it sees.
    cloud.downloadText = user.GetSaveGameData();
    user.setName("Marlo");
    user.setDiamonds(5);
    user.setThisweekLiveRecord(0);
    user.setPartyEnrollType(0);
    user.Save();
    cloudAction(restore);
    EXPECT_EQ(toast(), "ui_Prompt_15");
    EXPECT_FALSE(GameConfig::isCanDownload);
    EXPECT_EQ(user.Name(), "Cloudy");
    EXPECT_EQ(user.diamonds(), 1234);
    EXPECT_TRUE(window->IsShow());
    // The lobby is cleared at once; the rest waits for the window to close.
    EXPECT_FALSE(lobby.IsShow());
    EXPECT_EQ(GameConfig::ordinaryBoxTime, 0);
    EXPECT_TRUE(maps.empty());
    // The record has been swapped but the new week's reset has not run yet, so the old 95 is still
    // there.
    EXPECT_FLOAT_EQ(user.thisweekLiveRecord(), 95);
    runSeconds(UISettings::ReloadSeconds + 0.1);
    EXPECT_FALSE(window->IsShow());
    EXPECT_THAT(maps, testing::ElementsAre(1));
    EXPECT_FALSE(user.RankList().empty()) << "a new week draws the ladder";
    EXPECT_FLOAT_EQ(user.thisweekLiveRecord(), 0) << "and clears the week's survival record";
    EXPECT_FALSE(user.getDailyDatas().empty()) << "the day's tasks are drawn";
    EXPECT_GT(user.uDPartyReward().ticketType, 0) << "the ended party pays out";
    // The map hook and the window loader both hold references to locals of this test, so they are
    // emptied before it returns.
    LobbyFlow::loadMap = {};
    WindowManage::Instance().setWindowLoader({});
    // A second restore waits for the lobby to re-arm it.
    window->show();
    press("Window/BtnUp");
    // The permission stays down after a successful restore, so this is refused at once and needs
    // no waiting.
    press(restore);
    EXPECT_EQ(toast(), "ui_Prompt_22");
}

TEST_F(UISettingsTest, TheCountryListOpensAtTheCurrentCountryAndAnEntryChoosesIt) {
    user.setCountry(5);
    press("Window/Country/Dropdown");
    EXPECT_TRUE(window->isCountryOpen());
    // The content is already scrolled for country 5 when the list opens, before any frame has run.
    EXPECT_FLOAT_EQ(window->child("Window/Country/Dropdown/Template/Viewport/Content").anchoredPosition().y, 440);
    int changes = 0;
    GameEvents::OnCountryChange.subscribe(window, [&changes] { ++changes; });
    window->child<Button>("Window/Country/Dropdown/Template/Viewport/Content/Item7/Button").onClick.raise();
    EXPECT_EQ(user.Country(), 7);
    // One choice raises the event once, so listeners do not redraw twice.
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(window->isCountryOpen());
    // Pressed again, it toggles.
    press("Window/Country/Dropdown");
    press("Window/Country/Dropdown");
    EXPECT_FALSE(window->isCountryOpen());
}

TEST_F(UISettingsTest, TheCountryListIsDraggedToCountriesAboveAndBelowTheCurrentOne) {
    struct Case {
        int current;
        float drag;  // up, in the list's units
        bool later;  // whether the country wanted comes after the current one
    };
    // From country 5 the list is dragged up to reach later ones; from 20 it is dragged down to
    // reach earlier ones.
    const Case cases[] = {{5, 700, true}, {20, -900, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current);
        user.setCountry(c.current);
        press("Window/Country/Dropdown");
        runSeconds(0.2);
        const std::vector<int> before = shownCountries();
        ASSERT_FALSE(before.empty());
        dragCountries(c.drag);
        const std::vector<int> after = shownCountries();
        ASSERT_FALSE(after.empty());
        // The country wanted was out of sight when the list opened; the one at the very edge may be half clipped.
        ASSERT_GE(after.size(), 3u);
        // Takes the neighbour of the edge entry: from 9 to 15 that is 14 when going later and 10
        // when going earlier. At least three shown entries keep it clear of both ends.
        const int wanted = c.later ? after[after.size() - 2] : after[1];
        // If it had been in view from the start, the test would pass without the drag doing
        // anything.
        EXPECT_THAT(before, testing::Not(testing::Contains(wanted)));
        EXPECT_EQ(wanted > c.current, c.later) << wanted;
        // A real tap, so the list must have come to rest with the entry where its node says it is.
        tap(window->child(fmt::format("{}/Item{}/Button", countryContent, wanted)));
        EXPECT_EQ(user.Country(), wanted);
        EXPECT_FALSE(window->isCountryOpen());
    }
}

TEST_F(UISettingsTest, WhileTheCountryListIsOpenOnlyEntriesInsideTheBandShow) {
    press("Window/Country/Dropdown");
    runSeconds(0.5);
    int shown = 0;
    for (int index = 1; index <= 28; ++index) {
        Node& entry = window->child(fmt::format("Window/Country/Dropdown/Template/Viewport/Content/Item{}", index));
        const float height = entry.position().y;
        // Both limits are exclusive: an entry exactly at minHight or maxHight is hidden.
        EXPECT_EQ(entry.activeSelf(), height > window->minHight && height < window->maxHight) << index;
        shown += entry.activeSelf();
    }
    // Some but not all entries must show, or a list that ignored the band could satisfy the loop
    // above.
    EXPECT_GT(shown, 0);
    EXPECT_LT(shown, 28);
    shot("settings-country");
}

TEST_F(UISettingsTest, TheSoundSwitchTurnsMusicAndEffectsTogetherAndItsPictureFollows) {
    SoundManager& sound = SoundManager::Manage();
    // The sound starts on, so the first press gives 0. Three presses cover off, on and off again.
    for (int expected : {0, 1, 0}) {
        press("Window/Music/Button");
        EXPECT_EQ(sound.BGMPlayState(), expected);
        EXPECT_EQ(sound.EffectPlayState(), expected);
        EXPECT_EQ(window->child<VeyImageState>("Window/Music/Button").stateIndex(), expected);
    }
    // The default of -1 tells a stored 0 from nothing having been stored.
    EXPECT_EQ(Settings::getInt(SoundManager::PP_SOUND_PLAY_STATE, -1), 0);
}

/// The rectangle a node covers, in its window's units.
Rect spanOf(const Node& node) {
    // Two opposite corners are enough to place the rectangle. Taking the smaller and larger of
    // each coordinate keeps min below max even where a negative scale mirrors the node.
    const Rect local = node.rect();
    const Vec3 a = node.toWorld(Vec3(local.min, 0));
    const Vec3 b = node.toWorld(Vec3(local.max, 0));
    return {glm::min(Vec2(a), Vec2(b)), glm::max(Vec2(a), Vec2(b))};
}

bool inside(const Rect& inner, const Rect& outer) {
    // Allows for rounding in the transforms. Touching the row's edge counts as inside.
    constexpr float slack = 0.001f;
    return inner.min.x >= outer.min.x - slack && inner.min.y >= outer.min.y - slack &&
           inner.max.x <= outer.max.x + slack && inner.max.y <= outer.max.y + slack;
}

TEST_F(UISettingsTest, EachSwitchAndItsPictureStayInsideTheirRowInBothStatesOfBothWindows) {
    auto& home = Template::load("UIWindow/UISetHome")->instantiate(window->node().parent()).get<UISetHome>();
    home.show();
    runSeconds(1);  // both windows grown to their full size
    // Both windows are handled through SettingsWindow, so the same checks run on the full and the
    // short one.
    for (SettingsWindow* shown : std::initializer_list<SettingsWindow*>{window, &home}) {
        for (std::string_view row : {"Window/Music", "Window/Vibrate"}) {
            const std::string button = std::string(row) + "/Button";
            // Two presses visit both states and leave the switch as it was found.
            for (int turn = 0; turn < 2; ++turn) {
                shown->child<Button>(button).onClick.raise();
                const Rect rowSpan = spanOf(shown->child(row));
                EXPECT_TRUE(inside(spanOf(shown->child(button)), rowSpan)) << row << " turn " << turn;
                EXPECT_TRUE(inside(spanOf(shown->child(button + "/Icon")), rowSpan)) << row << " turn " << turn;
            }
        }
    }
}

TEST_F(UISettingsTest, ShowingAndClosingTurnTheLobbyBarOffAndOn) {
    std::vector<bool> road;
    GameEvents::OnOpenRoad.subscribe(window, [&road](bool open) { road.push_back(open); });
    // The fixture has already shown the window. This direct close raises nothing: of the three
    // steps here, only the showing and the close button send a signal.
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
    // The window is not shown again in between; the full settings take the badge down on this
    // event.
    GameEvents::OnHeadRedTipsChange.raise();
    EXPECT_FALSE(window->child(badge).activeSelf());

    user.setFishRewardIsGet(1, 0, "0");
    auto& home = Template::load("UIWindow/UISetHome")->instantiate(window->node().parent()).get<UISetHome>();
    home.show();
    EXPECT_TRUE(home.child(badge).activeSelf());
    home.close();
    // Nothing is redrawn on this showing, so the badge stays off although fish 1's avatar still
    // waits.
    home.show();
    EXPECT_FALSE(home.child(badge).activeSelf());
    home.close();
    // A different head frame makes the next showing redraw, and the badge comes back with it.
    user.setCurHeadFrameIcon(2);
    home.show();
    EXPECT_TRUE(home.child(badge).activeSelf());
}

}  // namespace
