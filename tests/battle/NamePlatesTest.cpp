/*
 * Checks that name plates and the survival life label follow the right role and let go of it in
 * time. Each test makes roles, binds them by raising an event (OnBoundNamePlate with the player
 * first and the bots after, or OnLivePlayerLife), then changes a role and reads what the widgets
 * show. Plates stay in their pool from one match to the next, so several checks look for a binding
 * left over from an earlier one.
 */
#include <gmock/gmock.h>

#include "battle/BattleProfile.h"
#include "battle/hud/LiveUserLife.h"
#include "battle/hud/NamePlateEnemy.h"
#include "battle/hud/NamePlateUser.h"
#include "battle/hud/NamePlates.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "framework/events/GameEvents.h"

namespace {

using namespace testing;

/// A plate holder as the battle screen has it: the player's plate and a pool of one enemy plate, whose life grid has
/// a single pattern line.
class NamePlatesTest : public BattleProfile {
protected:
    // Each plate gets its children before its own component, and the holder's component comes
    // last, so a component that looks up its parts when it is added finds them all there.
    NamePlatesTest() {
        Node& holderNode = Node::create("NamePlates");
        Node& user = Node::create("NamePlateUser", &holderNode);
        addPlateParts(user);
        Node::create("Bar", &Node::create("Exp", &user)).add<Image>();
        user.add<NamePlateUser>();
        Node& enemy = Node::create("NamePlateEnemy", &Node::create("EnemyNamePlates", &holderNode));
        addPlateParts(enemy);
        Node::create("Name", &enemy).add<Label>();
        enemy.add<NamePlateEnemy>();
        holder = &holderNode.add<NamePlates>();
    }

    // Builds the parts that both kinds of plate share. The names matter, since parts are looked up
    // by path, such as "Life/Bar".
    static void addPlateParts(Node& plate) {
        Node::create("Level", &plate).add<Label>();
        Node& life = Node::create("Life", &plate);
        Node::create("Bar", &life).add<Image>();
        Node& grid = Node::create("Grid", &life);
        grid.setSizeDelta(Vec2(200, 20));
        Node::create("Line", &grid);
    }

    // `at` throws on an index past the pool, so a missing plate fails the test instead of reading
    // stray memory.
    NamePlateEnemy& plate(int index) const { return *holder->enemyPlates().at(index); }

    NamePlates* holder = nullptr;
};

// Two bots and one pooled plate make the holder clone a second. The next binding swaps the bots,
// so plate 0 goes from `first` to `second`; when `first` dies, only plate 1 may go down.
TEST_F(NamePlatesTest, APlateBoundAgainHearsOnlyItsNewRole) {
    PlayerBase& player = makePlayer();
    EnemyBase& first = makeBot(1, Vec3(0));
    EnemyBase& second = makeBot(2, Vec3(1, 0, 1));
    GameEvents::OnBoundNamePlate.raise({&player, &first, &second});
    GameEvents::OnGameOver.raise();
    ASSERT_EQ(holder->enemyPlates().size(), 2u) << "the clone stays in the pool";

    // The next match reuses the same roles in another order.
    GameEvents::OnBoundNamePlate.raise({&player, &second, &first});
    ASSERT_EQ(plate(0).role(), &second);
    first.setLife(0);
    EXPECT_TRUE(plate(0).node().activeSelf()) << "the death of its former role leaves the plate up";
    EXPECT_FALSE(plate(1).node().activeSelf());

    // A match with one bot leaves the second plate bound to nothing.
    first.setLife(100);
    GameEvents::OnBoundNamePlate.raise({&player, &second});
    // Shown by hand, as an unbound plate has no role to show it. Did it still listen to `first`,
    // the death on the next line would hide it again.
    plate(1).node().setActive(true);
    first.setLife(0);
    EXPECT_TRUE(plate(1).node().activeSelf());
    EXPECT_EQ(plate(1).role(), nullptr);
}

// The segments are the bot's life divided by the player's attack, with a line between neighbours:
// 100 / 10 gives ten segments and 9 lines, 100 / 50 gives two segments and 1 line. setUserAttack
// is static, yet it must redraw a plate that is already bound.
TEST_F(NamePlatesTest, EnemySegmentsCountHitsOfThePlayersBaseAttack) {
    PlayerBase& player = makePlayer();     // Attack 10 at level 1.
    EnemyBase& bot = makeBot(1, Vec3(0));  // Life 100.
    GameEvents::OnBoundNamePlate.raise({&player, &bot});
    EXPECT_EQ(plate(0).shownSeparators(), 9) << "ten segments, the lines cloned from the pattern";

    NamePlate::setUserAttack(50);
    EXPECT_EQ(plate(0).shownSeparators(), 1);
    NamePlate::setUserAttack(0);
    EXPECT_EQ(plate(0).shownSeparators(), 1) << "no attack leaves the segments as they were";

    bot.setLife(50);
    EXPECT_FLOAT_EQ(plate(0).node().child<Image>("Life/Bar").fillAmount(), 0.5f);
    EXPECT_EQ(plate(0).node().child<Label>("Name").text(), bot.getRoleName());
    bot.setLife(0);
    EXPECT_FALSE(plate(0).node().activeSelf());
}

// In boss mode the binding skips the player's plate only; the bot's plate comes up as usual,
// though the list of roles is the same as in any other match.
TEST_F(NamePlatesTest, TheCarnivalBossHasNoPlateOfItsOwn) {
    GameConfig::isBossMode = true;
    PlayerBase& player = makePlayer();
    EnemyBase& bot = makeBot(1, Vec3(0));
    GameEvents::OnBoundNamePlate.raise({&player, &bot});
    Node& userPlate = holder->node().child("NamePlateUser");
    EXPECT_FALSE(userPlate.activeSelf());
    EXPECT_TRUE(plate(0).node().activeSelf());
}

// The plate is bound in an ordinary match first, so the second binding has to undo something: hide
// the plate and clear its role. The later changes to the player would reach a listener that had
// stayed behind.
TEST_F(NamePlatesTest, TheHarpoonPartyShowsNoPlateOverThePlayer) {
    PlayerBase& player = makePlayer();
    EnemyBase& bot = makeBot(1, Vec3(0));
    GameEvents::OnBoundNamePlate.raise({&player, &bot});
    auto& userPlate = holder->node().child<NamePlateUser>("NamePlateUser");
    ASSERT_TRUE(userPlate.node().activeSelf());

    GameConfig::gameType = MatchType::Party;
    GameConfig::isPartyHarpoonsModel = true;
    GameEvents::OnBoundNamePlate.raise({&player, &bot});
    EXPECT_FALSE(userPlate.node().activeSelf());
    EXPECT_EQ(userPlate.role(), nullptr);
    player.setExp(3);
    player.setLife(0);
    EXPECT_FALSE(userPlate.node().activeSelf()) << "it hears nothing of the player";
}

// The survival mode is set before the label's component is added. The text sits in a Label on the
// same node, which is where text() reads it.
class LiveUserLifeTest : public BattleProfile {
protected:
    LiveUserLifeTest() {
        GameConfig::gameType = MatchType::Survival;
        Node& labelNode = Node::create("LiveUserLife");
        labelNode.add<Label>();
        label = &labelNode.add<LiveUserLife>();
    }

    std::string text() const { return label->node().get<Label>().text(); }

    LiveUserLife* label = nullptr;
};

// Numbers are shown without needless decimals, as 87.5 and 80. The second change falls inside the
// pulse of the first, and 0.6 s later no pulse may be left running.
TEST_F(LiveUserLifeTest, ShowsTheLifeAndPulsesOnceForChangesInQuickSuccession) {
    PlayerBase& player = makePlayer();
    GameEvents::OnLivePlayerLife.raise(&player);
    EXPECT_EQ(text(), "Lv.100");
    player.setLife(87.5f);
    EXPECT_EQ(text(), "Lv.87.5");
    EXPECT_TRUE(label->isPlayAni());
    player.setLife(80);
    EXPECT_EQ(text(), "Lv.80");
    Scene::runFor(0.6f);
    EXPECT_FALSE(label->isPlayAni());
    player.setLife(0);
    EXPECT_FALSE(label->node().activeSelf());
}

TEST_F(LiveUserLifeTest, StopsFollowingThePlayerWhenTheMatchEnds) {
    PlayerBase& player = makePlayer();
    GameEvents::OnLivePlayerLife.raise(&player);
    GameEvents::OnGameOver.raise();
    label->node().setActive(false);  // A battle follows, which keeps the label hidden.
    GameConfig::gameType = MatchType::Battle;
    player.setLife(60);
    EXPECT_FALSE(label->node().activeSelf());
    // The old text proves that the change was not heard at all; a hidden label alone could also
    // mean that it was heard and merely not shown.
    EXPECT_EQ(text(), "Lv.100");
}

}  // namespace
