/*
 * Builds the battle HUD from its template and drives it the way a match does: the tests set flags
 * in GameConfig, raise GameEvents or call the board directly, let the scene run for a chosen time,
 * and read labels, positions and active states back from the nodes under `hud`. The flags are
 * shared static state, so a test sets the ones it relies on before it raises the event or starts
 * the match that reads them. Run times are picked to fall on either side of a delay. Pictures are
 * an extra and no expectation depends on them.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

#include "battle/BattleProfile.h"
#include "battle/arena/Obstacle.h"
#include "battle/hud/BattleHud.h"
#include "battle/hud/KillStreakTips.h"
#include "battle/hud/NamePlateEnemy.h"
#include "battle/hud/NamePlates.h"
#include "battle/hud/PlayerTips.h"
#include "battle/hud/TextAnimation.h"
#include "battle/hud/VeyPointer.h"
#include "battle/hud/VeyPointerHorn.h"
#include "engine/audio/AudioSource.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Label.h"
#include "engine/motion/Animation.h"
#include "engine/platform/GameWindow.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "framework/core/MyTools.h"
#include "framework/core/Utils.h"
#include "framework/events/GameEvents.h"
#include "framework/localization/LocalizationConfigText.h"
#include "framework/sound/SoundManager.h"
#include "framework/widgets/VeyImageState.h"
#include "support/ShippedTexts.h"

namespace {

/// The baked HUD over a sea backdrop, with four roles seen by a camera looking straight down on the arena. The roles
/// have no models; their plates float where their fish would be. GULPMAW_SHOTS names a folder for the picture.
class HudShotTest : public BattleProfile {
protected:
    // The order matters. The tables and texts are in use before any template is instantiated, and
    // MainCanvas and UICamera are set before the HUD comes up, so anything in it that looks for
    // them from its first moment finds them. The plate test also projects through the same two
    // globals.
    HudShotTest() {
        GameWindow::requireContext();
        useShippedTablesAndTexts();
        canvas = &Template::parse(R"(<Node name="UI" component="Canvas">
            <Node name="Sea" component="Image" picture="Theme/Sea" anchor="fill"/></Node>)")
                      .instantiate();
        MyTools::MainCanvas = &canvas->get<Canvas>();
        MyTools::UICamera =
            &Template::parse(
                 R"(<Node name="Camera" tag="MainCamera" component="Camera" rotation="90,0,0" at="0,26,0" clear="#2f86c8"/>)")
                 .instantiate()
                 .get<Camera>();
        hud = &Template::require("Battle/Hud").instantiate(canvas);
    }

    // Sets up an existing role and hands the same one back, so that a make call can be wrapped in
    // place. The return type is the base RoleControl, which is why callers have to cast down again
    // where a PlayerBase or EnemyBase is wanted.
    RoleControl& named(RoleControl& role, const char* name, int score, Vec3 at) {
        role.roleNameAndVolume.name = name;
        role.setVolume(score);
        role.node().setPosition(at);
        return role;
    }

    Node* canvas = nullptr;
    Node* hud = nullptr;
};

// One scene is checked three ways: plates against projected positions, ranking rows against the
// list given to the board, and arrows against who is in view. Marlo stands near the middle and
// Finn at x = -14, well to the side of a camera above the origin.
TEST_F(HudShotTest, PlatesFloatOverTheirFishBelowTheRankingBoard) {
    EXPECT_EQ(hud->allBelow<VeyPointerHorn>().size(), 2u);
    EXPECT_EQ(hud->allBelow<VeyPointer>().size(), 11u) << "nine arrows to rivals besides the two harpoon arrows";

    RoleControl& player = named(makePlayer(), "You", 860, Vec3(0, 0, -1));
    RoleControl& marlo = named(makeBot(1, Vec3(0)), "Marlo", 940, Vec3(-2.3f, 0, 3.4f));
    RoleControl& yuki = named(makeBot(2, Vec3(0)), "Yuki", 410, Vec3(2, 0, -3.6f));
    RoleControl& finn = named(makeBot(3, Vec3(0)), "Finn", 120, Vec3(-14, 0, 0));
    // The cast down is valid because makePlayer() created this object; `named` had only widened
    // the reference. The same holds for the three bots cast to EnemyBase below.
    RoleManage::Instance()->MyControlPlayer = &static_cast<PlayerBase&>(player);
    NamePlate::setUserAttack(0);
    // Four roles are bound here, but only three enemy plates are expected later, since the player
    // is not among them.
    GameEvents::OnBoundNamePlate.raise({&player, &marlo, &yuki, &finn});
    yuki.setLife(60);
    BattleHud& board = hud->child<BattleHud>("BattleHud");
    board.updateRanking({&marlo, &player, &yuki, &finn});
    // The speed-up, the kill, the crown and the meal text further down have no expectation of
    // their own in this test; they put more of the HUD into the picture.
    GameEvents::OnPlayerSpeedUp.raise(true, 6, false);
    GameEvents::OnKilledRole.raise(&marlo, &finn);
    marlo.setCrownIndex(0);
    // The order of this list decides which arrow serves whom: Marlo gets arrow 0, Yuki 1 and Finn
    // 2. The checks on arrows[0] and arrows[2] rest on it.
    GameEvents::OnEnemyDisChange.raise(
        {&static_cast<EnemyBase&>(marlo), &static_cast<EnemyBase&>(yuki), &static_cast<EnemyBase&>(finn)});
    GameEvents::OnPlayerBattleTips.raise(player.node().position(), PlayerTips::Eat, "30");
    GameConfig::GameOngoing = false;  // Held, so the fish stay where they were put.
    Scene::runFor(0.8);

    const NamePlates& plates = hud->child<NamePlates>("NamePlates");
    ASSERT_EQ(plates.enemyPlates().size(), 3u);
    // The expected place is worked out afresh from the role's world position, through the same
    // camera and canvas, and then lifted by NamePlateEnemy::raise. A plate may be off by up to one
    // canvas unit on each axis.
    for (const NamePlateEnemy* plate : plates.enemyPlates()) {
        const Vec3 fish =
            Utils::worldPointToUiPoint(plate->role()->node().position(), *MyTools::MainCanvas, MyTools::UICamera.get());
        EXPECT_NEAR(plate->node().localPosition().x, fish.x, 1);
        EXPECT_NEAR(plate->node().localPosition().y, fish.y + NamePlateEnemy::raise, 1);
    }
    // Rows follow the order passed to updateRanking and count from 1: Marlo with 940 is Row_1 and
    // the player with 860 is Row_2. Reordering that list would change both expectations.
    EXPECT_EQ(hud->child<Label>("BattleHud/Ranking/Row_2/Name").text(), "You");
    EXPECT_EQ(hud->child<Label>("BattleHud/Ranking/Row_1/Number").text(), "x940");
    const std::vector<VeyPointer*> arrows = hud->child("BattleHud/SPointers").allBelow<VeyPointer>();
    EXPECT_FALSE(arrows[0]->node().activeSelf()) << "Marlo is on screen";
    EXPECT_TRUE(arrows[2]->node().activeSelf()) << "Finn is far off to the side";

    // getenv returns null when the variable is unset, so an ordinary run writes no picture.
    if (const char* folder = std::getenv("GULPMAW_SHOTS")) {
        Renderer::screenshot(std::filesystem::path(folder) / "battle-hud.png");
    }
}

// The boss lies at z = 40, far from the point the camera looks down on, so its arrow has to show.
// The first arrow under SPointers, which serves rivals in an ordinary battle, is the one that
// points to it.
TEST_F(HudShotTest, TheSurvivalBossArrowNamesTheBossInThePlayersLanguage) {
    RoleManage::Instance()->MyControlPlayer = &makePlayer();
    Node& boss = Template::require("Obstacles/Obstacles_3").instantiate();
    boss.setPosition(Vec3(-6, 0, 40));
    const VeyPointer& arrow = *hud->child("BattleHud/SPointers").allBelow<VeyPointer>()[0];
    // The event is raised again after each change of language, because the name is expected to be
    // right straight after the raise, without a frame in between. Spanish comes last on purpose:
    // the picture below is named for it and shows whatever language the loop left set.
    for (const auto& [language, name] : {std::pair{Language::English, "Boss"}, std::pair{Language::Japanese, "ボス"},
                                         std::pair{Language::Spanish, "Jefe"}}) {
        LocalizationHelper::setCurrentLanguage(language);
        GameEvents::OnBossDisChange.raise(&boss.get<Obstacle>());
        ASSERT_TRUE(arrow.node().activeSelf());
        EXPECT_EQ(arrow.node().child<Label>("Label").text(), name);
    }
    GameConfig::GameOngoing = false;  // Held, so the boss stays where it was put.
    Scene::runFor(0.2);
    if (const char* folder = std::getenv("GULPMAW_SHOTS")) {
        Renderer::screenshot(std::filesystem::path(folder) / "battle-hud-boss-arrow-spanish.png");
    }
}

TEST_F(HudShotTest, FloatingTextsRiseAndAllVanishWhenTheMatchIsHeld) {
    const Node& texts = hud->child("PlayerTipsManage");
    // Counts the texts now showing; activeSelf() adds 1 or 0. The lambda looks at the tree anew on
    // each call, so it can be used before and after every event.
    auto shown = [&texts] {
        int count = 0;
        for (const PlayerTips* tips : texts.allBelow<PlayerTips>()) count += tips->node().activeSelf();
        return count;
    };
    // Boss mode has to be on before the first raise, as it is what holds back the Eat text. Hurt
    // and LevelUp still come through, which gives the count of 2.
    GameConfig::isBossMode = true;
    GameEvents::OnPlayerBattleTips.raise(Vec3(0), PlayerTips::Eat, "30");
    EXPECT_EQ(shown(), 0) << "the carnival boss eats without texts";
    GameEvents::OnPlayerBattleTips.raise(Vec3(0), PlayerTips::Hurt, "12");
    GameEvents::OnPlayerBattleTips.raise(Vec3(0), PlayerTips::LevelUp, "");
    EXPECT_EQ(shown(), 2);
    // The first text is the Hurt one, since the held-back Eat text used up no place. The event
    // carried a plain "12"; the minus sign is added on the HUD's side, so callers should not send
    // one.
    EXPECT_EQ(texts.allBelow<PlayerTips>()[0]->node().get<Label>().text(), "-12");

    GameEvents::OnHideBattleTips.raise();
    EXPECT_EQ(shown(), 0);
    // A text raised after the hide must show again: hiding clears what is there and does not
    // switch the texts off.
    GameEvents::OnPlayerBattleTips.raise(Vec3(0), PlayerTips::Evolved, "");
    EXPECT_EQ(shown(), 1);
    Scene::runFor(1.2);
    EXPECT_EQ(shown(), 0) << "a text parks itself once it has risen";
}

using ::testing::UnorderedElementsAre;

// Compares clip pointers and not names, so the lookup must give the same clip object that the
// source plays. An unknown name gives null and reads as not playing; the expectation that Kill_2
// does play later shows that the earlier "not yet" was no mere missing clip.
bool isPlaying(const std::string& clip) {
    const AudioClip* wanted = SoundManager::Manage().getAudioClipByName(clip);
    for (const AudioSource* source : SoundManager::Manage().effectSources()) {
        if (wanted && source->clip() == wanted && source->isPlaying()) return true;
    }
    return false;
}

// Follows a streak from the first kill to the second. With first blood already taken, kill 1 only
// moves the counter to x1, and kill 2 brings up the banner in state 1 with its text.
TEST_F(HudShotTest, KillsAreCheeredWithBannerTextAndSoundAndBitesSnapTheJaws) {
    Node& banner = hud->child("BattleHud/KillTips/Banner");
    GameConfig::isFirstBlood = true;  // a bot drew first blood
    GameEvents::OnPlayerKilledRole.raise();
    EXPECT_FALSE(banner.activeSelf()) << "a first kill after first blood is not cheered";
    EXPECT_EQ(hud->child<Label>("BattleHud/KillNumber/Number").text(), "x1");

    GameEvents::OnPlayerKilledRole.raise();
    ASSERT_TRUE(banner.activeSelf());
    EXPECT_EQ(banner.child<VeyImageState>("KillContent").stateIndex(), 1);
    EXPECT_EQ(banner.child<Label>("Text").text(), "Double gulp!");
    Scene::runFor(0.3);
    EXPECT_FALSE(isPlaying("Kill_2")) << "the sound follows half a second after the banner";
    // Together with the run before, this makes 0.6 s since the banner, just past the half second
    // the sound waits; at 0.3 s it had to be silent.
    Scene::runFor(0.3);
    EXPECT_TRUE(isPlaying("Kill_2"));

    GameEvents::OnInGameBiteTips.raise(1, true);
    Node& jaws = hud->child("BattleHud/BiteEffects");
    EXPECT_TRUE(jaws.activeSelf());
    EXPECT_EQ(jaws.get<Animation>().current(), "Bite");
    Scene::runFor(0.1);
    if (const char* folder = std::getenv("GULPMAW_SHOTS")) {
        Renderer::screenshot(std::filesystem::path(folder) / "battle-streak.png");
    }
    // The jaws have now had 1.6 s and the banner 2.2 s, enough for both to have put themselves
    // away.
    Scene::runFor(1.5);
    EXPECT_FALSE(jaws.activeSelf()) << "the jaws go once they have snapped";
    EXPECT_FALSE(banner.activeSelf()) << "the banner goes after it has settled";
}

// Goes through survival, boss battle and plain battle on one board. startMatch() takes no
// arguments and picks the counters from gameType and isBossMode, so both must be set before each
// call.
TEST_F(HudShotTest, EachKindOfMatchShowsItsOwnCountersAndAMatchStartClearsTheLast) {
    BattleHud& board = hud->child<BattleHud>("BattleHud");
    const Node& live = hud->child("BattleHud/LiveHud");
    GameConfig::gameType = MatchType::Survival;
    board.startMatch();
    EXPECT_FALSE(hud->child("BattleHud/Ranking").activeSelf());
    ASSERT_TRUE(live.activeSelf());
    GameEvents::OnLiveGetAni.raise(3);
    GameEvents::OnLiveGetAni.raise(2);
    EXPECT_TRUE(live.child("LiveEffects/boss_chuxian").activeSelf());
    // The gem is counted once its flight is over, so the label and the total are read a tenth of a
    // second after that.
    Scene::runFor(BattleHud::gemFlightSeconds + 0.1);
    EXPECT_EQ(live.child<Label>("GemGold/GemIcon/GemNumber").text(), "x1");
    EXPECT_EQ(GameConfig::liveThisGameGetGem, 1);

    GameConfig::gameType = MatchType::Battle;
    GameConfig::isBossMode = true;
    GameConfig::allPerSecondIncome = BigInt(100.0);
    board.startMatch();
    EXPECT_FALSE(live.activeSelf());
    EXPECT_TRUE(hud->child("BattleHud/BossCensus").activeSelf());
    // Three meals at an income of 100 a second are expected to show as 300. The expectation goes
    // through GetUnitText like the label, so it holds whatever unit format is in use.
    GameConfig::thisGameEatFoodNumber = 3;
    GameEvents::OnSomeActorVolumeChange.raise(true);
    GameEvents::OnPlayerKilledRole.raise();
    EXPECT_EQ(hud->child<Label>("BattleHud/BossCensus/GoldNumber").text(), MyTools::GetUnitText(BigInt(300.0), 4));
    EXPECT_EQ(hud->child<Label>("BattleHud/BossCensus/GemNumber").text(), "5");

    GameConfig::isBossMode = false;
    board.startMatch();
    EXPECT_FALSE(hud->child("BattleHud/BossCensus").activeSelf());
    EXPECT_EQ(hud->child<Label>("BattleHud/KillNumber/Number").text(), "x0") << "the last match's kills are gone";
    EXPECT_FALSE(hud->child("BattleHud/KillTips/Banner").activeSelf());
}

// The run times add up to 0.6, 1.15, 1.7 and 2.25 s, which fits a step every half second with each
// check well clear of a step. The last run moves the text on from its first form, so that the
// return to index 0 can only come from hiding and showing it.
TEST_F(HudShotTest, TheSearchingTextStepsThroughItsDotsAndStartsOverWhenShownAgain) {
    Node& text = Template::parse(R"(<Node name="Searching" component="Label">
        <Add component="LocalizationConfigText"/><Add component="TextAnimation"/></Node>)")
                     .instantiate(canvas);
    const Label& label = text.get<Label>();
    EXPECT_EQ(label.text(), "Finding rivals.");
    Scene::runFor(0.6);
    EXPECT_EQ(label.text(), "Finding rivals..");
    Scene::runFor(0.55);
    EXPECT_EQ(label.text(), "Finding rivals...");
    Scene::runFor(0.55);
    EXPECT_EQ(label.text(), "Finding rivals.") << "round again after the last";
    Scene::runFor(0.55);
    text.setActive(false);
    text.setActive(true);
    EXPECT_EQ(text.get<TextAnimation>().index(), 0);
    EXPECT_EQ(label.text(), "Finding rivals.");
}

// Streaks 1 and 5 have a fixed variant equal to their number. From 6 on, a variant is drawn from 6
// to 11, with none repeated until all six are used, and the draws left over carry on from call to
// call.
TEST_F(HudShotTest, LongStreaksDrawEverySixthVariantBeforeAnyRepeats) {
    KillStreakTips& tips = hud->child<KillStreakTips>("BattleHud/KillTips");
    EXPECT_EQ(tips.show(1), 1);
    EXPECT_EQ(tips.show(5), 5);
    for (int round = 0; round < 3; ++round) {
        std::vector<int> drawn;
        drawn.reserve(6);
        // Adding `round` shifts the streaks to 6-11, 7-12 and 8-13, so the full set of six must
        // come from the draw itself and not from the streak number. Exactly six draws a round keep
        // the rounds in step with the refills.
        for (int kill = 0; kill < 6; ++kill) drawn.push_back(tips.show(6 + kill + round));
        EXPECT_THAT(drawn, UnorderedElementsAre(6, 7, 8, 9, 10, 11)) << "round " << round;
    }
    // The two names differ in the case of their first letter, and both spellings are fixed here.
    EXPECT_EQ(KillStreakTips::soundOf(1), "kill_1");
    EXPECT_EQ(KillStreakTips::soundOf(7), "Kill_7");
}

}  // namespace

namespace {

// Uses the fixture declared above: unnamed namespaces in one source file are the same namespace.
// The nine rivals stand a hundredth of a unit apart, so without spreading, their arrows would land
// on nearly the same spot.
TEST_F(HudShotTest, ArrowsToRivalsPiledInTheBoardsCornerSitOffTheBoardAndApart) {
    RoleManage::Instance()->MyControlPlayer = &makePlayer();
    constexpr int rivalCount = 9;
    std::vector<EnemyBase*> rivals;
    rivals.reserve(rivalCount);
    for (int k = 0; k < rivalCount; ++k) rivals.push_back(&makeBot(k + 1, Vec3(40 + k * 0.01f, 0, 70)));
    GameEvents::OnEnemyDisChange.raise(rivals);

    const Node& frame = hud->child("BattleHud/SPointers");
    const Node& board = hud->child("BattleHud/Ranking");
    // The board's corners go through world space into the arrows' parent, because an arrow's
    // localPosition is measured there. Comparing against the board's own rect would mix two
    // coordinate systems.
    const Rect boardRect = {Vec2(frame.toLocal(board.toWorld(Vec3(board.rect().min, 0)))),
                            Vec2(frame.toLocal(board.toWorld(Vec3(board.rect().max, 0))))};
    std::vector<Vec2> places;
    for (const VeyPointer* arrow : frame.allBelow<VeyPointer>()) {
        ASSERT_TRUE(arrow->node().activeSelf());
        const Vec2 at = arrow->node().localPosition();
        EXPECT_FALSE(boardRect.contains(at)) << arrow->node().name() << " on the board";
        for (const Vec2 other : places) {
            const Vec2 apart = glm::abs(at - other);
            // Clear on one axis is enough: an offset of (0, 100) passes, while (100, 50) fails on
            // both. As `places` holds only the arrows seen so far, each pair is compared once.
            EXPECT_TRUE(apart.x >= 149 || apart.y >= 99) << arrow->node().name() << " on another arrow";
        }
        places.push_back(at);
    }
}

}  // namespace
