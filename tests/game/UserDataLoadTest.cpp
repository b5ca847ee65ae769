/*
 * Checks how UserData finds its record at the start and how it protects the last good one. Most
 * tests put a record into the settings with store(), call Init(), and compare the getters with
 * what stored() reads back. Init() tries the main record, then the backup, then makes a new
 * player; Save() writes the main record and normally the backup with it. Later tests cover what
 * the load adds to an older record. The final one kills a real process while it saves.
 */
#include <gmock/gmock.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <filesystem>

#include "engine/core/Config.h"
#include "engine/core/Device.h"
#include "game/record/SaveKeys.h"
#include "game/record/UserAdorn.h"
#include "game/record/UserReward.h"
#include "support/RecordProfile.h"

namespace {

using namespace testing;

using UserDataLoadTest = RecordProfile;

TEST_F(UserDataLoadTest, AFirstStartMakesANewPlayerAndStoresNothingUntilTheFirstSave) {
    // The country is chosen during the load, so the locale has to be set before Init(); de_DE
    // gives country 5.
    Device::current().locale = "de_DE";
    bool completed = false;
    user.Init({}, [&] { completed = true; });

    EXPECT_TRUE(completed);
    EXPECT_THAT(log, Contains("使用默认"));
    EXPECT_EQ(user.Name(), "Player");
    EXPECT_EQ(user.Country(), 5);
    EXPECT_EQ(user.money(), BigInt(30000));
    EXPECT_EQ(user.getFishRewardIsGet(1, 0), UDFish::NotReached);
    EXPECT_TRUE(user.IsLeaveOneDay());
    EXPECT_TRUE(user.isCurrencyAdorn());
    EXPECT_EQ(UserAdorn::Manage().HaveAdornMoney(), 0);
    // Every road step, avatar and frame has its entry; the free ones are owned, the last free avatar is worn.
    EXPECT_EQ(user.StarLevel(), 0);
    EXPECT_FALSE(user.roadOfEvolutionIsFinish(1));
    EXPECT_TRUE(user.GetUdHeadInfo(2).isHave);
    EXPECT_TRUE(user.GetUdHeadInfo(3).isHave);
    EXPECT_FALSE(user.GetUdHeadInfo(1).isHave);
    EXPECT_EQ(user.curHeadInfoIcon(), 3);
    EXPECT_TRUE(user.GetUdHeadFrame(1).isOpenReward);
    EXPECT_FALSE(user.GetUdHeadFrame(2).isHave);
    // Init() alone must leave the settings untouched. The records appear only with the Save()
    // below.
    EXPECT_FALSE(Settings::has("UserData"));
    EXPECT_FALSE(Settings::has("BackupsData"));
    EXPECT_FALSE(Settings::has("UserAdorn"));

    user.Save();
    // The save sets lastOffLineTime to the current clock, noon, so the same day no longer counts
    // as a new one.
    EXPECT_FALSE(user.IsLeaveOneDay());
    Settings::open(profile.path());
    ASSERT_NE(stored("BackupsData"), nullptr);
    // Comparing the JSON of both covers every stored field at once, without a list that would need
    // upkeep.
    EXPECT_EQ(StoredJson::toJson(*stored("BackupsData")), StoredJson::toJson(*stored("UserData")));
    const auto saved = stored("UserData");
    EXPECT_EQ(saved->lastOffLineTime, noon);
    ASSERT_NE(saved->uDFishs.find("Fish_1"), nullptr);
    EXPECT_TRUE(saved->uDFishs.find("Fish_1")->isUnlocking);
    // Large amounts are stored as text, so the expected price goes through BigInt::ToString() as
    // well.
    EXPECT_EQ(saved->uDFishs.find("Fish_1")->buyNumber, BigInt(1500).ToString());
    EXPECT_EQ(saved->uDNests.at(0).useFishId, 1);
    EXPECT_EQ(saved->uDStarLevels.size(), 3u);
}

TEST_F(UserDataLoadTest, ClosingBeforeTheLoadWritesNothing) {
    // No Init() has run, so there is no record to write. If this Save() stored something, closing
    // the game early would put an empty record over the player's real one.
    user.Save();
    EXPECT_EQ(user.GetSaveGameData(), std::nullopt);
    EXPECT_THROW(user.diamonds(), Fault);
    Settings::open(profile.path());
    EXPECT_FALSE(Settings::has("UserData"));
}

TEST_F(UserDataLoadTest, AReadableRecordIsLoadedAndCopiedToTheBackupAtOnce) {
    auto saved = savedYesterday("Mira");
    // 1250 experience is star level 12, which lies in segment 2 and is past the level that frame 3
    // asks for.
    saved->segmentExp = 1250;
    saved->diamonds = 40;
    saved->money = "123456";
    store(*saved);
    // Stays at -1 if the load sets the balance without announcing it.
    int diamondsHeard = -1;
    user.OnDiamondsChange.subscribeForever([&](int diamonds) { diamondsHeard = diamonds; });

    user.Init();
    EXPECT_EQ(user.Name(), "Mira");
    EXPECT_EQ(diamondsHeard, 40);
    EXPECT_EQ(user.StarLevel(), 12);
    EXPECT_EQ(user.SegmentLevel(), 2);
    EXPECT_TRUE(user.IsLeaveOneDay());
    EXPECT_TRUE(user.GetUdHeadFrame(3).isHave);  // Star level 12 has passed 5.
    // No Save() was called, so it is the load that refreshed the backup from the good main record.
    ASSERT_NE(stored("BackupsData"), nullptr);
    EXPECT_EQ(stored("BackupsData")->name, "Mira");
}

TEST_F(UserDataLoadTest, ADamagedRecordFallsBackToTheBackupWhichItsSavesLeaveAsRestored) {
    store(*savedYesterday("Backup"), UserData::PlayerBackupsKey);
    Settings::setString("UserData", "cut off in the midd");

    user.Init();
    EXPECT_THAT(log, Contains("回档"));
    EXPECT_EQ(user.Name(), "Backup");
    EXPECT_EQ(Settings::getString("UserData.unreadable"), "cut off in the midd");
    // The load only copies the damaged text aside. The original stays in its place until the first
    // save replaces it.
    EXPECT_EQ(Settings::getString("UserData"), "cut off in the midd");

    user.setName("Played on");
    user.Save();
    EXPECT_EQ(stored("UserData")->name, "Played on");
    // After a restore the saves leave the backup alone, so the state the player was brought back
    // to remains available.
    EXPECT_EQ(stored("BackupsData")->name, "Backup");
}

TEST_F(UserDataLoadTest, WhenBothAreUnreadableTheyAreKeptAsideBeforeTheNewGameOverwritesThem) {
    // The second round finds copies from the first already kept aside and must number its own, not
    // replace them.
    for (const char* round : {"first", "second"}) {
        Settings::setString("UserData", fmt::format("main {}", round));
        Settings::setString("BackupsData", fmt::format("backup {}", round));
        testing::internal::CaptureStderr();
        user.Init();
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_THAT(said, HasSubstr("\"UserData\" could not be read")) << round;
        EXPECT_THAT(said, HasSubstr("\"BackupsData\" could not be read")) << round;
        EXPECT_EQ(user.Name(), "Player");
        // Here the backup is written as well, unlike after a restore, because nothing in it could
        // be used.
        user.Save();
        EXPECT_EQ(stored("UserData")->name, "Player");
        EXPECT_EQ(stored("BackupsData")->name, "Player");
    }
    Settings::open(profile.path());
    EXPECT_EQ(Settings::getString("UserData.unreadable"), "main first");
    EXPECT_EQ(Settings::getString("BackupsData.unreadable"), "backup first");
    EXPECT_EQ(Settings::getString("UserData.unreadable2"), "main second");
    EXPECT_EQ(Settings::getString("BackupsData.unreadable2"), "backup second");
}

TEST_F(UserDataLoadTest, ASaveUnderAnotherKeyIsNeverTakenForNoSave) {
    store(*savedYesterday("Keyed"));
    store(*savedYesterday("Keyed"), UserData::PlayerBackupsKey);
    // The raw stored text, so that even a rewrite with the same content would be noticed if its
    // encoding differed.
    const std::string before = Settings::getString("UserData");

    // Missing, empty or of the wrong length: each stops the load before anything is read or written.
    const std::pair<std::string, const char*> badKeys[] = {
        {"BackupsData", R"("")"},
        {"BackupsData", R"("31 bytes 0123456789012345678901")"},
        {"UserAdorn", "null"},
        {"UserReward", R"("33 bytes 012345678901234567890123")"},
    };
    // Each round spoils one key, and the good one is put back at the end so that the next round
    // tests its own key alone. The bad values bring their own JSON quotes, since null must stand
    // without them; the restoring text adds the quotes itself. Doubled braces are how fmt writes a
    // single one.
    for (const auto& [name, key] : badKeys) {
        const std::string good = SaveKeys::of(name);
        Config::overlayText(fmt::format(R"({{"saveKeys":{{"{}":{}}}}})", name, key));
        // A key that cannot be used has to stop the load. Treated as an unreadable record, it
        // would start a new player, whose first save would then replace the good one.
        EXPECT_THROW(user.Init(), Fault) << name << " " << key;
        EXPECT_FALSE(user.isLoaded());
        EXPECT_EQ(Settings::getString("UserData"), before);
        EXPECT_FALSE(Settings::has("UserAdorn"));
        Config::overlayText(fmt::format(R"({{"saveKeys":{{"{}":"{}"}}}})", name, good));
    }

    // Nor does a bad key let a cloud text replace the record in play.
    user.Init();
    const std::string cloud = DataStorageHelper::EncryptionData(UserData::SecretKey(), *savedYesterday("Cloud"));
    const std::string rewardKey = UserReward::SecretKey();
    Config::overlayText(R"({"saveKeys":{"UserReward":"short"}})");
    // The cloud text itself is good; only the key of another record is bad. The check has to come
    // before the swap, or the player would be left with "Cloud" after a failed load.
    EXPECT_THROW(user.Init(cloud), Fault);
    EXPECT_EQ(user.Name(), "Keyed");
    Config::overlayText(fmt::format(R"({{"saveKeys":{{"UserReward":"{}"}}}})", rewardKey));

    // A well-formed but wrong key reads neither, and the save it would overwrite is kept aside first.
    Config::overlayText(R"({"saveKeys":{"UserData":"11111111111111111111111111111111",)"
                        R"("BackupsData":"22222222222222222222222222222222"}})");
    // Keys of the right length cannot be told from good ones in advance, so this load goes on and
    // finds neither record readable. What protects the player now is the copy kept aside.
    user.Init();
    EXPECT_EQ(user.Name(), "Player");
    EXPECT_EQ(Settings::getString("UserData.unreadable"), before);
}

TEST_F(UserDataLoadTest, ACloudTextReplacesTheRecordOnlyWhenItDecodes) {
    store(*savedYesterday("Local"));
    user.Init();
    // Held across the cloud load further down, to check that replacing the record does not destroy
    // entries still referred to.
    const UDHeadInfo& heldByAWindow = user.GetUdHeadInfo(2);
    const std::string cloud = DataStorageHelper::EncryptionData(UserData::SecretKey(), *savedYesterday("Cloud"));

    EXPECT_FALSE(UserData::canDecode("garbage"));
    EXPECT_FALSE(UserData::canDecode(""));
    EXPECT_TRUE(UserData::canDecode(cloud));
    bool completed = false;
    // A text that does not decode changes nothing and does not call the callback, so a caller must
    // not wait for it.
    user.Init("garbage", [&] { completed = true; });
    EXPECT_FALSE(completed);
    EXPECT_EQ(user.Name(), "Local");

    user.Init(cloud, [&] { completed = true; });
    EXPECT_TRUE(completed);
    EXPECT_EQ(user.Name(), "Cloud");
    // The cloud record reaches the backup at once, while the main entry keeps "Local" until the
    // next Save().
    EXPECT_EQ(stored("BackupsData")->name, "Cloud");
    EXPECT_EQ(stored("UserData")->name, "Local");
    EXPECT_TRUE(heldByAWindow.isHave);  // Still alive, though of the record no longer in use.
}

TEST_F(UserDataLoadTest, AFailedFlushKeepsTheLastGoodSaveAndIsRetriedByTheNextSave) {
    user.Init();
    user.setName("Before");
    user.Save();

    // By default a write past the file size limit ends the process with SIGXFSZ. With the signal
    // ignored, the write fails with an error that the save can handle.
    std::signal(SIGXFSZ, SIG_IGN);
    // The name of 400,000 characters cannot fit into a file of 200,000 bytes. Only the soft limit
    // is lowered; the hard one stays unlimited, which lets the test raise it again below.
    rlimit limit{.rlim_cur = 200'000, .rlim_max = RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &limit);
    const std::string longName(400'000, 'n');
    user.setName(longName);
    testing::internal::CaptureStderr();
    user.Save();
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("the last save is kept"));
    const TempFolder snapshot;
    // Takes the files as the failed flush left them, before the next save changes them. Matching
    // by prefix brings along side files of the database, which may hold part of its state.
    for (const auto& file : std::filesystem::directory_iterator(profile.path())) {
        if (file.path().filename().string().starts_with("settings.db")) {
            std::filesystem::copy_file(file.path(), snapshot / file.path().filename());
        }
    }
    limit.rlim_cur = RLIM_INFINITY;
    setrlimit(RLIMIT_FSIZE, &limit);
    // Nothing was changed since the failure, so this save succeeds only if the record in memory
    // was kept and is written again.
    user.Save();

    Settings::open(snapshot.path());
    EXPECT_EQ(stored("UserData")->name, "Before");
    Settings::open(profile.path());
    EXPECT_EQ(stored("UserData")->name, longName);
    EXPECT_EQ(stored("BackupsData")->name, longName);
}

TEST_F(UserDataLoadTest, ADayIsNewWhenTheLastSaveOrTheLastDailyResetLiesOnAnEarlierDay) {
    struct Case {
        std::int64_t savedAt;
        std::string lastReset;
        bool newDay;
    };
    const std::int64_t day = DateTime::secondsPerDay;
    // The first ten characters are the date alone, the form in which the last reset is stored.
    const std::string today = WallClock::now().text().substr(0, 10);
    const std::string yesterday = WallClock::now().plusDays(-1).text().substr(0, 10);
    // A save on any other day makes the day new, even one in the future, while a reset does so
    // only when its date is earlier than today. The largest 64-bit value is there to show that the
    // date arithmetic copes with it.
    const Case cases[] = {
        {noon - 60, {}, false},
        {noon - day, {}, true},
        {noon - 400 * day, {}, true},
        {noon + 400 * day, {}, true},  // A clock set back by a year.
        {0, {}, true},
        {std::numeric_limits<std::int64_t>::max(), {}, true},
        {noon - 60, yesterday, true},  // Played past midnight: the save is today's, the reset yesterday's.
        {noon - 60, today, false},
        {noon - 60, "2031-01-01", false},
    };
    for (const Case& test : cases) {
        auto saved = savedYesterday("Day");
        saved->lastOffLineTime = test.savedAt;
        store(*saved);
        if (!test.lastReset.empty()) {
            Settings::setString("LastDailyReset", test.lastReset);
        } else {
            // The settings last through all cases, so the key is removed; otherwise a reset date
            // from an earlier row could decide this one.
            Settings::remove("LastDailyReset");
        }
        user.Init();
        EXPECT_EQ(user.IsLeaveOneDay(), test.newDay) << test.savedAt << " " << test.lastReset;
    }
    UserData::noteDailyReset();
    EXPECT_EQ(Settings::getString("LastDailyReset"), WallClock::now().text().substr(0, 10));
}

TEST_F(UserDataLoadTest, OfflineTimeRunsFromItsStartAndACollectionMovesTheStartAtEverySave) {
    auto saved = savedYesterday("Away");
    saved->offlineRevenueStartTime = noon - 3600;
    store(*saved);
    user.Init();
    EXPECT_EQ(user.OfflineRevenueTime(), 3600);
    // Without a collection a save must not touch the start, or the player would lose the hour
    // already earned.
    user.Save();
    EXPECT_EQ(stored("UserData")->offlineRevenueStartTime, noon - 3600);
    // From here on a save sets the start to the current time, noon + 10, so time already paid for
    // is not paid twice.
    user.setReceiveOffLine(true);
    WallClock::setUnixSeconds(noon + 10);
    user.Save();
    EXPECT_EQ(stored("UserData")->offlineRevenueStartTime, noon + 10);

    // A start of 0 means that none was noted. Counted from there, the time away would be the whole
    // span since 1970, so it has to read as 0.
    saved->offlineRevenueStartTime = 0;
    store(*saved);
    user.Init();
    EXPECT_EQ(user.OfflineRevenueTime(), 0);
}

TEST_F(UserDataLoadTest, ClaimedRoadRewardsAreRegrantedAsAdornmentsOnceForAnOldRecord) {
    auto saved = savedYesterday("Old");
    saved->isCurrencyAdorn = false;
    saved->segmentExp = 1000;
    // Three claimed road steps on a record that has not yet been converted; together they are
    // worth the 100 adornment money and adornment 5 checked below.
    for (int step = 1; step <= 3; ++step) saved->uDStarLevels.findOrAdd(UDStarLevel{step, true});
    store(*saved);

    user.Init();
    UserAdorn& adorn = UserAdorn::Manage();
    EXPECT_EQ(adorn.HaveAdornMoney(), 100);
    EXPECT_TRUE(adorn.getUdAdornInfo(5).isUnlock);
    EXPECT_EQ(adorn.getUdAdornInfo(5).adornType, 2);
    EXPECT_TRUE(user.isCurrencyAdorn());
    EXPECT_TRUE(user.GetUdHeadFrame(2).isHave);  // Its road step is claimed.

    // The flag isCurrencyAdorn is saved as true with the record, and that is what keeps the next
    // load from paying another 100.
    user.Save();
    user.Init();
    EXPECT_EQ(adorn.HaveAdornMoney(), 100);
}

TEST_F(UserDataLoadTest, ANewRecordIsNotPaidAgainForRoadRewardsClaimedBeforeItsFirstSave) {
    user.Init();
    // A new record starts with isCurrencyAdorn already true, so this claim does not look like an
    // old one still to be paid out.
    user.setRoadOfEvolution(1, true);
    user.Save();
    user.Init();
    EXPECT_EQ(UserAdorn::Manage().HaveAdornMoney(), 0);
}

TEST_F(UserDataLoadTest, TheRoadGainsTheStepsItLacksAndALoneStepStartsItOver) {
    auto saved = savedYesterday("Road");
    // Stored out of order on purpose: the load appends the missing step 3 at the end and neither
    // sorts the list nor touches the claim on step 2.
    saved->uDStarLevels.findOrAdd(UDStarLevel{2, true});
    saved->uDStarLevels.findOrAdd(UDStarLevel{1, false});
    store(*saved);
    user.Init();
    user.Save();
    std::vector<std::pair<int, bool>> steps;
    const auto reread = stored("UserData");
    for (const UDStarLevel& step : reread->uDStarLevels) steps.emplace_back(step.starLevelId, step.isReceive);
    EXPECT_THAT(steps, ElementsAre(Pair(2, true), Pair(1, false), Pair(3, false)));

    // With a single entry the list is not filled up but built anew, so all three steps are back
    // and the claim on step 2 is gone.
    saved->uDStarLevels = EntryList<UDStarLevel>();
    saved->uDStarLevels.findOrAdd(UDStarLevel{2, true});
    store(*saved);
    user.Init();
    user.Save();
    EXPECT_EQ(stored("UserData")->uDStarLevels.size(), 3u);
    EXPECT_FALSE(user.roadOfEvolutionIsFinish(2));
}

TEST_F(UserDataLoadTest, AnAvatarWonByAClaimedLevelRewardIsGrantedAtTheLoad) {
    auto saved = savedYesterday("Fish");
    // Avatar 1 is not among the free ones a new player owns, so having it after the load can only
    // come from this claimed reward.
    saved->uDFishs.find("Fish_1")->getRewardUnlock = "1#0#-1#-1";
    // A board of 3 nests is extended to 12 by the load. The keys count from 1, so the nest at
    // index 11 is "FishNest_12".
    saved->uDNests.resize(3);
    store(*saved);
    user.Init();
    EXPECT_TRUE(user.GetUdHeadInfo(1).isHave);
    user.Save();
    const auto reread = stored("UserData");
    const std::vector<UDNest>& board = reread->uDNests;
    ASSERT_EQ(board.size(), 12u);
    EXPECT_EQ(board[11].key, "FishNest_12");
}

}  // namespace

namespace {

TEST(UserDataKilled, AProcessKilledWhileSavingLeavesTheLastOrTheNewSave) {
    const TempFolder profile;
    // Below any possible count, so the first round passes with whatever it finds.
    int lastSeen = -1;
    // All rounds share one profile: each child goes on counting from the number the previous one
    // managed to save.
    for (int round = 1; round <= 6; ++round) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child leaves this loop only by being killed, so it does not run the parent's checks.
        // It opens the settings after the fork, and the parent opens them only once the child is
        // gone, so the two do not hold the database at the same time.
        if (child == 0) {
            Settings::open(profile.path());
            UserData& user = UserData::Manage();
            user.Init();
            // The name doubles as the counter; a new player is called "Player", which is not a
            // number and stands for 0.
            const int from = user.Name() == "Player" ? 0 : std::stoi(user.Name());
            for (int count = from + 1;; ++count) {
                user.setName(std::to_string(count));
                user.Save();
                // Sent once, after the first finished save. The negation only silences the warning
                // about an unused result.
                if (count == from + 1) (void)!write(ready[1], "s", 1);
            }
        }
        char saved = 0;
        // Blocks until that byte arrives, so at least one save is complete before the kill.
        ASSERT_EQ(read(ready[0], &saved, 1), 1);
        close(ready[0]);
        close(ready[1]);
        // Some saves in, at a different moment of a save each round.
        usleep(static_cast<useconds_t>(20'000 + round * 7'300));
        kill(child, SIGKILL);
        int status = 0;
        // Waits for the end of the child, since a signal sent is not yet a process gone.
        waitpid(child, &status, 0);

        Settings::open(profile.path());
        const auto main = DataStorageHelper::ReadData<UDData>("UserData", UserData::SecretKey());
        const auto backup = DataStorageHelper::ReadData<UDData>("BackupsData", UserData::BackupsKey());
        ASSERT_NE(main, nullptr) << round;
        ASSERT_NE(backup, nullptr) << round;
        const int count = std::stoi(main->name);
        // Every round finishes at least one save, so the number has to grow. An equal one would
        // mean that a finished save was lost.
        EXPECT_GT(count, lastSeen) << round;
        // The backup may lag by one save, for a kill that falls between the two records, but not
        // by more.
        EXPECT_GE(std::stoi(backup->name), count - 1) << round;
        lastSeen = count;
        // Closed before the next fork, so that the child does not inherit an open database.
        Settings::close();
    }
    EXPECT_GT(lastSeen, 0);
}

}  // namespace
