/*
 * Checks that the adornment record and the reward queue write each change to the settings by
 * themselves and read it back on Init(). The adornment helpers decode the stored text afresh, so
 * they show what was written and not what the object holds in memory. The reward test uses no
 * fixture and therefore opens and closes its own settings.
 */
#include "game/record/UserAdorn.h"

#include <gmock/gmock.h>

#include "game/record/UserReward.h"
#include "support/RecordProfile.h"

namespace {

using namespace testing;

class UserAdornTest : public RecordProfile {
protected:
    // adorn is declared further down, but its initializer runs before this body, so the reference
    // is already bound here.
    UserAdornTest() { adorn.Init(); }

    static std::unique_ptr<UserAdorn::UdAdorn> storedAdorn() {
        return DataStorageHelper::ReadData<UserAdorn::UdAdorn>(UserAdorn::PlayerPrefKey, UserAdorn::SecretKey());
    }
    // Needs a stored record: call it only after some change has been written.
    static std::vector<int> storedOrder() {
        std::vector<int> ids;
        const auto adorn = storedAdorn();
        for (const UdAdornInfo& info : adorn->udAdornInfos) ids.push_back(info.dataId);
        return ids;
    }

    UserAdorn& adorn = UserAdorn::Manage();
};

TEST_F(UserAdornTest, NothingIsStoredUntilTheFirstChangeAndEveryChangeIsStored) {
    EXPECT_FALSE(Settings::has("UserAdorn"));
    adorn.setHaveAdornMoney(40);
    EXPECT_EQ(storedAdorn()->HaveAdornMoney, 40);
    adorn.setCurUsePendantAdornId(3);
    EXPECT_EQ(storedAdorn()->curUsePendantAdornId, 3);
    // A second Init() reads the record again, so the values below come from the settings.
    adorn.Init();
    EXPECT_EQ(adorn.HaveAdornMoney(), 40);
    EXPECT_EQ(adorn.curUsePendantAdornId(), 3);
}

TEST_F(UserAdornTest, EntriesAreMadeWithTheirSlotAndMoveToTheEndWhenChanged) {
    adorn.setUdAdornInfo(12, true, false);
    adorn.setUdAdornInfo(5, true, false);
    const UdAdornInfo& twelve = adorn.getUdAdornInfo(12);
    EXPECT_EQ(twelve.adornType, 3);
    EXPECT_TRUE(adorn.IsHaveAdornNeverEquip());
    EXPECT_TRUE(adorn.SomeAdornNeverEquip(3));
    EXPECT_THAT(storedOrder(), ElementsAre(12, 5));

    // Equipping moves the entry to the end, from 12, 5 to 5, 12. The reference twelve stays valid
    // across the move. Slot 3 has nothing unworn left, but 5 still counts for the check over all
    // slots.
    adorn.SetAdornUse(12);
    EXPECT_TRUE(twelve.isEquip);
    EXPECT_FALSE(adorn.SomeAdornNeverEquip(3));
    EXPECT_TRUE(adorn.IsHaveAdornNeverEquip());
    EXPECT_THAT(storedOrder(), ElementsAre(5, 12));
    adorn.SetAdornUse(5);
    EXPECT_FALSE(adorn.IsHaveAdornNeverEquip());

    // Reading one that has no entry makes a locked one, stored with the next change.
    EXPECT_TRUE(adorn.GetCurAdornNeverEquip(99));
    EXPECT_THAT(storedOrder(), ElementsAre(12, 5));
    // An unrelated change writes the whole record, and with it entry 99, which until now existed
    // only in memory.
    adorn.setHaveAdornMoney(1);
    EXPECT_THAT(storedOrder(), ElementsAre(12, 5, 99));
    EXPECT_FALSE(adorn.getUdAdornInfo(99).isUnlock);
}

TEST_F(UserAdornTest, AnUnreadableRecordIsKeptAsideAndStartsOver) {
    Settings::setString("UserAdorn", "spoilt");
    adorn.Init();
    EXPECT_EQ(adorn.HaveAdornMoney(), 0);
    // The new record now takes the place of the spoilt text, which must survive under its own key.
    adorn.setHaveAdornMoney(2);
    EXPECT_EQ(Settings::getString("UserAdorn.unreadable"), "spoilt");
}

TEST(UserReward, TheQueueKeepsItsOrderAcrossALoad) {
    // Declared first and therefore destroyed last; the settings inside it are closed before the
    // folder goes.
    const TempFolder profile;
    Settings::open(profile.path());
    UserReward& rewards = UserReward::Manage();
    rewards.Init();
    EXPECT_EQ(rewards.GetUdPropReward(), nullptr);
    rewards.AddUserReward("first", 1, "2:50");
    rewards.AddUserReward("second", 2, "5:3");
    rewards.RemoveUserFirstReward();
    // No save is called: both additions and the removal must have been stored at once for this
    // load to find "second" in front.
    rewards.Init();
    ASSERT_NE(rewards.GetUdPropReward(), nullptr);
    EXPECT_EQ(rewards.GetUdPropReward()->propName, "second");
    EXPECT_EQ(rewards.GetUdPropReward()->propContent, "5:3");
    Settings::close();
}

}  // namespace
