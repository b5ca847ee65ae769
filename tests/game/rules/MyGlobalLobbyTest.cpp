/*
 * Checks when MyGlobal::getHaveHornCanGet lights the harpoon badge. The fixture supplies a weapon
 * table of three rows, and each case then sets the party flag and the games played with one weapon
 * before asking for the badge.
 */
#include <gmock/gmock.h>

#include "framework/data/rows/DHorn.h"
#include "game/rules/MyGlobal.h"
#include "support/RulesProfile.h"

namespace {

using namespace testing;

class MyGlobalLobbyTest : public RulesProfile {
protected:
    static constexpr int ownedFromTheStart = 1;
    static constexpr int forGems = 2;
    static constexpr int unlockedByPlay = 3;
    static constexpr int gamesToUnlock = 3;

    // Ids run from 1 and the rows from 0, hence the - 1 throughout. The table is cached before
    // load(), so the profile loads with these rows already in place.
    MyGlobalLobbyTest() {
        std::vector<DHorn> horns(3);
        for (int id = 1; id <= 3; ++id) horns[id - 1].id = id;
        // Owned from the start, and so never called for though it needs no games.
        horns[ownedFromTheStart - 1].isUnlock = 1;
        horns[forGems - 1].getType = 1;
        horns[forGems - 1].unlockNumber = gamesToUnlock;
        horns[unlockedByPlay - 1].getType = 2;
        horns[unlockedByPlay - 1].isUnlock = 1;
        horns[unlockedByPlay - 1].unlockNumber = gamesToUnlock;
        DataManage::Instance().cacheTable("DHorn", horns);
        load();
    }
};

TEST_F(MyGlobalLobbyTest, TheHarpoonBadgeShowsForTodaysFirstPartyOrAWeaponPlayedFree) {
    // Without a party today the badge shows only when isMain is true. The weapon counts either
    // way: 2 games of the 3 needed are too few, 3 and 4 are enough, and owning it already puts the
    // badge out.
    const struct {
        bool isMain;
        bool partyToday;
        int hornPlayed;
        int gamesPlayed;
        bool owned;
        bool badge;
    } cases[] = {
        {true, false, unlockedByPlay, 0, false, true},
        {true, true, unlockedByPlay, gamesToUnlock - 1, false, false},
        {false, false, unlockedByPlay, gamesToUnlock - 1, false, false},
        {false, true, unlockedByPlay, gamesToUnlock, false, true},
        {true, true, unlockedByPlay, gamesToUnlock + 1, false, true},
        {false, true, unlockedByPlay, gamesToUnlock, true, false},
        // A weapon that play does not unlock never calls.
        {false, true, forGems, gamesToUnlock, false, false},
    };
    for (const auto& c : cases) {
        user.setDailyGotoParty(c.partyToday);
        // Sets both weapons back to not owned and unplayed, or the games of an earlier case would
        // light the badge in a later one.
        for (int id : {forGems, unlockedByPlay}) user.setUDHorn(id, false, 0, 0);
        user.setUDHorn(c.hornPlayed, c.owned, 0, c.gamesPlayed);
        EXPECT_EQ(MyGlobal::getHaveHornCanGet(c.isMain), c.badge)
            << "main " << c.isMain << ", party today " << c.partyToday << ", weapon " << c.hornPlayed << " after "
            << c.gamesPlayed << " games, owned " << c.owned;
    }
}

}  // namespace
