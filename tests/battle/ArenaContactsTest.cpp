/*
 * Hands a creature and the trigger it touches straight to the contact rules, so no test has to
 * steer bodies into each other. The effects are read from the shared GameConfig counters, the
 * lives of the creatures and the state of the touched nodes. The tests cover pickups for the
 * player, pickups for bots and in boss mode, and meat that is eaten in chunks.
 */
#include "battle/arena/ArenaContactRules.h"

#include <gmock/gmock.h>

#include "battle/BattleProfile.h"
#include "battle/arena/Food.h"
#include "battle/arena/MeatChunks.h"
#include "battle/arena/Obstacle.h"
#include "battle/roles/ArenaContacts.h"
#include "engine/physics/Trigger.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "framework/events/GameEvents.h"

namespace {

using namespace testing;

class ArenaContactsTest : public BattleProfile {
protected:
    // Makes a new obstacle from the template for its kind, so each call gives a pickup that has
    // not been taken.
    static Obstacle& drop(int kind) {
        return Template::require(fmt::format("Obstacles/Obstacles_{}", kind)).instantiate().get<Obstacle>();
    }
    static Trigger& body(Obstacle& obstacle) { return obstacle.node().get<Trigger>(); }
};

TEST_F(ArenaContactsTest, PickupsGiveTheirBuffsAndAreTakenInPlace) {
    PlayerBase& player = makePlayer();
    int addedTime = 0;
    GameEvents::OnAddBattleTime.subscribe(&player, [&] { ++addedTime; });
    // Each kind is paired with the address of the counter it should fill, so one loop can clear
    // the counter, touch the pickup and compare.
    const struct {
        int kind;
        int* seconds;
    } buffs[] = {{Obstacle::Star, &GameConfig::playerInvincibleTime},
                 {Obstacle::SpeedUp, &GameConfig::playerAccelerateTime},
                 {Obstacle::Magnet, &GameConfig::playerMagnetTime}};
    for (const auto& buff : buffs) {
        *buff.seconds = 0;
        Obstacle& pickup = drop(buff.kind);
        ArenaContactRules::enter(player, body(pickup));
        EXPECT_EQ(*buff.seconds, ArenaContactRules::BuffSeconds) << buff.kind;
        EXPECT_FALSE(pickup.node().activeSelf());
        EXPECT_EQ(pickup.node().parent(), nullptr) << "taken in place, not parked";
    }

    ArenaContactRules::enter(player, body(drop(Obstacle::Clock)));
    EXPECT_EQ(addedTime, 1);
    GameConfig::thisGameFestival = 0;
    ArenaContactRules::enter(player, body(drop(Obstacle::FestivalCandy)));
    EXPECT_EQ(GameConfig::thisGameFestival, 1);
}

TEST_F(ArenaContactsTest, ABotTakesAPickupWithoutThePlayersGainsAndTheCarnivalBossTakesNone) {
    EnemyBase& bot = makeBot(1, Vec3(0));
    int addedTime = 0;
    GameEvents::OnAddBattleTime.subscribe(&bot, [&] { ++addedTime; });
    Obstacle& clock = drop(Obstacle::Clock);
    ArenaContactRules::enter(bot, body(clock));
    // The bot uses up the clock, but the event that adds battle time must not be raised.
    EXPECT_FALSE(clock.node().activeSelf());
    EXPECT_EQ(addedTime, 0);

    // In boss mode the player's star must stay where it is and start no invincibility. The counter
    // is cleared first, so a value left from before can't blur the result.
    GameConfig::isBossMode = true;
    PlayerBase& player = makePlayer();
    Obstacle& star = drop(Obstacle::Star);
    GameConfig::playerInvincibleTime = 0;
    ArenaContactRules::enter(player, body(star));
    EXPECT_TRUE(star.node().activeSelf());
    EXPECT_EQ(GameConfig::playerInvincibleTime, 0);
}

TEST_F(ArenaContactsTest, AMeatChunkIsEatenOnceAndOnlyOnceItHasSettled) {
    PlayerBase& player = makePlayer();
    EnemyBase& bot = makeBot(1, Vec3(0));
    player.setLife(50);
    bot.setLife(50);
    Node* made = ArenaContacts::makeFood("Food", 12);
    ASSERT_NE(made, nullptr);
    Food& food = made->get<Food>();
    Trigger& chunk = food.meatChunks()[0]->node().get<Trigger>();

    // A fresh chunk gives nothing yet. After the 1.1 seconds below, the same contact must count.
    ArenaContactRules::stay(player, chunk);
    EXPECT_EQ(player.life(), 50);
    Scene::runFor(1.1);
    ArenaContactRules::stay(player, chunk);
    // The player has just eaten this chunk, so neither the bot nor the player's second contact may
    // gain from it. That leaves the player at 50 + 12 = 62 and the bot at 50.
    ArenaContactRules::stay(bot, chunk);
    ArenaContactRules::stay(player, chunk);
    EXPECT_EQ(player.life(), 62);
    EXPECT_EQ(bot.life(), 50);

    // The loop also touches the chunk already eaten, which adds nothing. The other four give 12
    // each and bring the bot from 50 to 98.
    for (const Handle<MeatChunks>& rest : food.meatChunks()) ArenaContactRules::stay(bot, rest->node().get<Trigger>());
    EXPECT_EQ(bot.life(), 50 + 4 * 12);
    EXPECT_FALSE(food.node().active()) << "the drop parks with its last chunk";
}

}  // namespace
