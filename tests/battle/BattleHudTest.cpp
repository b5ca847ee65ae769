/*
 * Drives the battle HUD as a match does, by raising game events, giving the player buffs or
 * handing over rankings, and reads the outcome from the node tree: active flags, texts, bar fills
 * and positions. The fixtures build by hand the named nodes that the widgets work on, and add each
 * widget once its children exist. Bars and feed entries run on scene time, so a test moves them on
 * with Scene::runFor. Rankings and arrows are refreshed by a direct call or an event, after which
 * the nodes can be read at once.
 */
#include <gmock/gmock.h>

#include "battle/BattleProfile.h"
#include "battle/hud/BattleHud.h"
#include "battle/hud/VeyPointer.h"
#include "battle/hud/VeyPointerHorn.h"
#include "battle/roles/HornBossBase.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "framework/core/MyTools.h"
#include "framework/events/GameEvents.h"

namespace {

using namespace testing;

/// The HUD's nodes as its template lays them out, and the avatar widgets the role manager makes for a match.
class BattleHudTest : public BattleProfile {
protected:
    BattleHudTest() {
        Node& root = Node::create("BattleHud");
        Node& ranking = Node::create("Ranking", &root);
        for (const char* row : {"Row_1", "Row_2", "Row_3", "RankingPlayer"}) {
            Node& rowNode = Node::create(row, &ranking);
            for (const char* text : {"Rank", "Name", "Number"}) Node::create(text, &rowNode).add<Label>();
            Node::create("Icon", &rowNode).add<Image>();
        }
        Node::create("Number", &Node::create("EatNumber", &root)).add<Label>();
        Node::create("Number", &Node::create("KillNumber", &root)).add<Label>();
        Node& timers = Node::create("PropTimer", &root);
        // The first entry fixes the element type as std::pair, which lets the other two be plain
        // braces. Each bar hangs under its widget, giving paths such as
        // PropTimer/BuffStar/StarBar.
        for (auto [widget, bar] :
             {std::pair{"BuffSpeedUp", "SpeedUpBar"}, {"BuffStar", "StarBar"}, {"BuffMagnet", "MagnetBar"}}) {
            Node::create(bar, &Node::create(widget, &timers)).add<Image>();
        }
        feed = &Node::create("KillFeed", &Node::create("KillAnimation", &root));
        for (const char* holder : {"KillMan", "BeKilled"}) Node::create(holder, feed);
        for (const char* text : {"Kill", "BeKill"}) Node::create(text, feed).add<Label>();
        Node& hornPointers = Node::create("HornBossPointers", &root);
        for (const char* pointer : {"HornPointer_1", "HornPointer_2"}) {
            Node& arrow = Node::create(pointer, &hornPointers);
            Node::create("Rotate", &arrow);
            arrows.push_back(&arrow.add<VeyPointerHorn>());
        }
        // The HUD goes on last, when the whole tree under it is in place.
        hud = &root.add<BattleHud>();

        // The avatars start without a parent. A feed entry moves them under its KillMan and
        // BeKilled holders, so they are shared between entries and outlive them.
        GameConfig::curThisGamePlayer = &Node::create("PlayerAvatar");
        GameConfig::curThisGameAis = {&Node::create("BotAvatar")};
    }

    Node* feed = nullptr;
    BattleHud* hud = nullptr;
    std::vector<VeyPointerHorn*> arrows;
};

TEST_F(BattleHudTest, TheFeedAndTheBuffBarsEndWithTheMatchWithoutFinishing) {
    PlayerBase& player = makePlayer();
    EnemyBase& bot = makeBot(1, Vec3(0));
    int buffEndings = 0;
    // Counts the raises that close the buff. A bar that runs out raises one, so a count of zero
    // shows that the bar was stopped instead.
    GameEvents::OnPlayerSpeedUp.subscribe(hud, [&](bool isShow, int, bool) { buffEndings += !isShow; });

    // The killer comes first and the victim second, which is why the player's avatar lands under
    // KillMan.
    GameEvents::OnKilledRole.raise(&player, &bot);
    GameEvents::OnPlayerSpeedUp.raise(true, 8, false);
    ASSERT_TRUE(hud->isFeedShowing());
    ASSERT_EQ(GameConfig::curThisGamePlayer->parent(), &feed->child("KillMan"));
    ASSERT_TRUE(hud->isBuffRunning(BattleHud::SpeedUp));

    // Game over has to clear feed, avatars and bar at once, with no time passing before the
    // checks.
    GameEvents::OnGameOver.raise();
    EXPECT_FALSE(hud->isFeedShowing());
    EXPECT_FALSE(feed->activeSelf());
    EXPECT_FALSE(GameConfig::curThisGamePlayer->activeSelf());
    EXPECT_FALSE(hud->isBuffRunning(BattleHud::SpeedUp));

    // The next match's widget, shown by its own match, stays as it is when the old tweens would have ended.
    GameConfig::curThisGamePlayer->setActive(true);
    // Nine seconds outlast the eight-second buff, so a tween still alive would have finished and
    // shown itself by now.
    Scene::runFor(9);
    EXPECT_EQ(buffEndings, 0) << "a killed bar ends no buff of the next match";
    EXPECT_TRUE(GameConfig::curThisGamePlayer->activeSelf());
}

TEST_F(BattleHudTest, ABarRunsOutAndEndsItsBuff) {
    int endedWith = -1;
    GameEvents::OnPlayerInvincible.subscribe(hud, [&](bool isShow, int seconds, bool) {
        // Starting from -1, the value tells an ending raised with zero seconds from no ending at
        // all.
        if (!isShow) endedWith = seconds;
    });
    GameEvents::OnPlayerInvincible.raise(true, 3, false);
    Node& widget = hud->node().child("PropTimer/BuffStar");
    EXPECT_TRUE(widget.activeSelf());
    // The cap is the profile's 8, so three seconds fill 0.375 of the bar.
    EXPECT_FLOAT_EQ(widget.child<Image>("StarBar").fillAmount(), 3.f / 8);
    Scene::runFor(3.5);
    EXPECT_EQ(endedWith, 0);
    EXPECT_FALSE(widget.activeSelf());
}

TEST_F(BattleHudTest, TheRevivesShortBuffsStartWithFullBars) {
    PlayerBase& player = makePlayer();
    // The bar starts at the second argument over the first: 3/3 is full, and the magnet's 2 of 3
    // gives two thirds. Against the profile's cap of 8 a three-second buff would start at 3/8.
    player.setPlayerInvincible(3, 3);
    player.setPlayerSpeedUp(3, 3);
    player.setPlayerMagnet(3, 2);
    Node& timers = hud->node().child("PropTimer");
    EXPECT_FLOAT_EQ(timers.child<Image>("BuffStar/StarBar").fillAmount(), 1);
    EXPECT_FLOAT_EQ(timers.child<Image>("BuffSpeedUp/SpeedUpBar").fillAmount(), 1);
    EXPECT_FLOAT_EQ(timers.child<Image>("BuffMagnet/MagnetBar").fillAmount(), 2.f / 3);

    player.setPlayerInvincible(8, 8);  // A star prop after it.
    EXPECT_FLOAT_EQ(timers.child<Image>("BuffStar/StarBar").fillAmount(), 1);
    // After 3.9 of 8 seconds 4.1 are left, which the counter holds as the whole number 4.
    Scene::runFor(3.9);
    EXPECT_EQ(GameConfig::playerInvincibleTime, 4) << "counted down against the prop's cap";
}

// Crown indices follow the order of the list handed over, starting at 0, and -1 means no crown.
// The bound is strict: second 5 gives none, second 6 does. The ranking is handed over again
// because crowns are dealt in that call.
TEST_F(BattleHudTest, CrownsComeOnlyAfterTheFifthSecond) {
    PlayerBase& player = makePlayer();
    EnemyBase& bot = makeBot(1, Vec3(0));
    GameConfig::battleThisGameTime = 5;
    hud->updateRanking({&bot, &player});
    EXPECT_EQ(bot.crownIndex(), -1);
    EXPECT_EQ(player.crownIndex(), -1);
    GameConfig::battleThisGameTime = 6;
    hud->updateRanking({&bot, &player});
    EXPECT_EQ(bot.crownIndex(), 0);
    EXPECT_EQ(player.crownIndex(), 1);
}

TEST_F(BattleHudTest, OneFeedEntryAtATime) {
    PlayerBase& player = makePlayer();
    EnemyBase& first = makeBot(1, Vec3(0));
    EnemyBase& second = makeBot(2, Vec3(1, 0, 1));
    GameEvents::OnKilledRole.raise(&first, &player);
    Scene::runFor(0.5);
    // This kill comes while the first entry is still up, and the entry keeps its own killer's name
    // instead of being overwritten.
    GameEvents::OnKilledRole.raise(&second, &first);
    EXPECT_EQ(feed->child<Label>("Kill").text(), first.getRoleName());
    // That makes 2.5 seconds since the first kill, longer than an entry stays up.
    Scene::runFor(2);
    EXPECT_FALSE(hud->isFeedShowing());
    EXPECT_FALSE(GameConfig::curThisGameAis[0]->activeSelf()) << "the entry's avatars hide with it";
    // Once the entry is over the feed rests at its slide offset, ready to come in again.
    EXPECT_FLOAT_EQ(feed->localPosition().x, BattleHud::feedSlide);
}

TEST_F(BattleHudTest, ThePlayersOwnRowShowsOnlyBelowTheTopThree) {
    std::vector<RoleControl*> ranked;
    PlayerBase& player = makePlayer();
    for (int id = 1; id <= 4; ++id) ranked.push_back(&makeBot(id, Vec3(id, 0, 0)));
    Node& own = hud->node().child("Ranking/RankingPlayer");

    // Index 2 makes the player third of five. Row_3 already shows the name, so the separate row
    // would only repeat it.
    ranked.insert(ranked.begin() + 2, &player);
    hud->updateRanking(ranked);
    EXPECT_FALSE(own.activeSelf());
    EXPECT_EQ(hud->node().child<Label>("Ranking/Row_3/Name").text(), player.getRoleName());

    // The player is taken out before being added at the end, or the list would hold the same role
    // twice. At index 4 the shown rank is 5.
    std::erase(ranked, &player);
    ranked.push_back(&player);
    hud->updateRanking(ranked);
    EXPECT_TRUE(own.activeSelf());
    EXPECT_EQ(own.child<Label>("Rank").text(), "5");
}

TEST_F(BattleHudTest, TheBossArrowsPointOnlyAtReleasedLivingHarpoonBosses) {
    RoleManage& manager = *RoleManage::Instance();
    manager.MyControlPlayer = &makePlayer();
    std::vector<HornBossBase*> bosses;
    // Both bosses stand 60 to the side, far outside the view, so a hidden arrow must come from the
    // boss's state and not from its being on screen.
    for (float x : {-60.f, 60.f}) {
        Node& node = Node::create("HornBoss");
        node.setPosition(Vec3(x, 0, 40));
        bosses.push_back(&node.add<HornBossBase>());
    }
    // Bosses enter the manager's list as their components are added, in that order. The checks
    // below rely on it, since the first arrow serves the first boss and the second arrow the
    // second.
    ASSERT_THAT(manager.allHornBosss, ElementsAreArray(bosses));
    // Changing a boss's flags does not by itself refresh the arrows here, so each reading raises
    // the change event with the current list first.
    const auto shown = [this] {
        GameEvents::OnHornBossDisChange.raise(RoleManage::Instance()->allHornBosss);
        return std::vector<bool>{arrows[0]->node().activeSelf(), arrows[1]->node().activeSelf()};
    };
    EXPECT_THAT(shown(), ElementsAre(false, false)) << "a boss waiting for the clock has no arrow";
    bosses[1]->SetBossMove(true);
    EXPECT_THAT(shown(), ElementsAre(false, true));
    bosses[0]->SetBossMove(true);
    bosses[1]->isDeath = true;
    EXPECT_THAT(shown(), ElementsAre(true, false)) << "a dead boss has none";
}

// A single edge arrow with the player as the point it measures from. The player is registered
// before the pointer is set up, and the arrow's children exist before the component is added.
class VeyPointerTest : public BattleProfile {
protected:
    VeyPointerTest() {
        RoleManage::Instance()->MyControlPlayer = &makePlayer();
        Node& arrow = Node::create("Pointer");
        Node::create("Arrow", &Node::create("Rotate", &arrow)).add<Image>();
        Node::create("Label", &arrow).add<Label>();
        pointer = &arrow.add<VeyPointer>();
        pointer->init(Color::red());  // No main canvas: the design size, 1080 by 1920.
    }

    Node& arrow() const { return pointer->node(); }

    VeyPointer* pointer = nullptr;
};

TEST_F(VeyPointerTest, PointsAtRivalsOutsideTheInnerRectangleFromTheEdge) {
    // Half the design size less a margin of 100: 1080 / 2 - 100 = 440 and 1920 / 2 - 100 = 860.
    ASSERT_EQ(pointer->limit, Vec2(440, 860));
    struct Case {
        Vec3 at;
        bool shown;
        Vec2 place;
        // Turn about z in degrees: 0 points up, -90 right and 90 left. It is compared, like the
        // place, only when the arrow is shown.
        float turn;
    };
    // World x runs to the right on the screen and world z upwards. A rival 3 away is still in
    // view; one 20 to the right puts the arrow at x = 440, turned by -90.
    for (const Case& c : {Case{{3, 0, 0}, false, {}, 0}, Case{{20, 0, 0}, true, {440, 0}, -90},
                          Case{{-20, 0, 0}, true, {-440, 0}, 90}, Case{{0, 0, 30}, true, {0, 860}, 0}}) {
        EnemyBase& bot = makeBot(1, c.at);
        pointer->updataPointer(&bot);
        EXPECT_EQ(arrow().activeSelf(), c.shown) << c.at.x << "," << c.at.z;
        if (!c.shown) continue;
        EXPECT_NEAR(arrow().localPosition().x, c.place.x, 1e-3);
        EXPECT_NEAR(arrow().localPosition().y, c.place.y, 1e-3);
        EXPECT_NEAR(arrow().child("Rotate").localEuler().z, c.turn, 1e-3);
        EXPECT_EQ(arrow().child<Label>("Label").text(), "Lv.1");
    }
    // The last case left the arrow showing, so this proves that null hides it.
    pointer->updataPointer(nullptr);
    EXPECT_FALSE(arrow().activeSelf());
}

TEST_F(VeyPointerTest, AWindowWidenedMidMatchTakesTheArrowsToTheWiderCanvasEdge) {
    Node& screen = Node::create("UI");
    // The canvas appears after the fixture called init, so the limit has to be worked out again on
    // each update. The wider screen gives 1440 / 2 - 100 = 620, while the unchanged height keeps
    // 860.
    MyTools::MainCanvas = &screen.add<Canvas>();
    screen.setSizeDelta(Vec2(1440, 1920));
    pointer->updataPointer(&makeBot(1, {40, 0, 0}));
    EXPECT_EQ(pointer->limit, Vec2(620, 860));
    EXPECT_NEAR(arrow().localPosition().x, 620, 1e-3) << "on the edge of what the window shows, not of the design";
}

TEST_F(VeyPointerTest, AnInactiveHarpoonBossHasNoArrow) {
    Node& arrowNode = Node::create("HornPointer");
    Node::create("Rotate", &arrowNode);
    VeyPointerHorn& horn = arrowNode.add<VeyPointerHorn>();
    horn.init();
    Node& boss = Node::create("HornBoss");
    boss.setPosition(Vec3(0, 0, -40));
    horn.updataPointer(&boss);
    // The arrow must show first, otherwise its absence after the boss is switched off would prove
    // nothing.
    EXPECT_TRUE(arrowNode.activeSelf());
    boss.setActive(false);
    horn.updataPointer(&boss);
    EXPECT_FALSE(arrowNode.activeSelf());
}

}  // namespace
