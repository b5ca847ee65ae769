/*
 * Runs the settings store on real files in a temporary profile folder and checks what is on disk
 * after closing, damage, a crash or a failed write. Opening again stands for the next start of the
 * program, so values read after it have to come from the files. Tests that touch the files
 * themselves close the store first, except where they copy its live log.
 */
#include "engine/core/Settings.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <csignal>
#include <fstream>

#include "engine/core/Resources.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

TEST(Settings, ValuesSurviveAReopening) {
    const TempFolder profile;
    Settings::open(profile.path());
    Settings::setInt("count", -3);
    // The quote and the SQL in the key must be taken as plain text, and the value as UTF-8.
    Settings::setString("name'; DROP TABLE settings", "魚");
    Settings::setInt("gone", 1);
    Settings::flush();
    // No flush follows the removal, yet the reopened profile must lack the key.
    Settings::remove("gone");
    Settings::open(profile.path());
    EXPECT_EQ(Settings::getInt("count"), -3);
    EXPECT_EQ(Settings::getString("name'; DROP TABLE settings"), "魚");
    EXPECT_FALSE(Settings::has("gone"));
}

TEST(Settings, DamagedFilesAreSetAsideAndNeverOverwritten) {
    const TempFolder profile;
    for (const char* garbage : {"first garbage, which is no database", "second garbage, which is none either"}) {
        // The second round writes over the fresh database the first one made. Its garbage goes to
        // "damaged2", since "damaged" is taken and must keep the first.
        std::ofstream(profile / "settings.db") << garbage;
        Settings::open(profile.path());
        Settings::close();
    }
    EXPECT_EQ(readWholeFile(profile / "settings.db.damaged"), "first garbage, which is no database");
    EXPECT_EQ(readWholeFile(profile / "settings.db.damaged2"), "second garbage, which is none either");
}

TEST(Settings, ADamagedFileIsSetAsideEvenBesideTheLogOfACrash) {
    const TempFolder profile;
    Settings::open(profile.path());
    Settings::setInt("coins", 7);
    Settings::flush();
    // A crash leaves the log behind; copying the files stands in for one.
    for (const char* suffix : {"", "-wal"}) {
        fs::copy_file(profile / fmt::format("settings.db{}", suffix), profile / fmt::format("kept{}", suffix));
    }
    // Closing folds the log into the database and removes it, so the copy can be put in its place
    // only afterwards.
    Settings::close();
    fs::rename(profile / "kept-wal", profile / "settings.db-wal");
    std::ofstream(profile / "settings.db") << "garbage where the database was";
    Settings::open(profile.path());
    // Replaying the old log over the new database could bring the 7 back.
    EXPECT_FALSE(Settings::has("coins"));
    Settings::close();
    EXPECT_EQ(readWholeFile(profile / "settings.db.damaged"), "garbage where the database was");
}

TEST(Settings, ABusyOrUnwritableProfileIsRefused) {
    const TempFolder profile;
    // A flock belongs to the opened file and not to the process, so this one shuts out the store's
    // own attempt within the same program.
    ASSERT_EQ(flock(open((profile / "lock").c_str(), O_RDWR | O_CREAT, 0600), LOCK_EX), 0);
    EXPECT_THROW(Settings::open(profile.path()), Fault);
    // The folder that cannot be made is what the player must hear of, not the lock file inside it.
    EXPECT_THAT([&] { Settings::open(profile / "lock/below-a-file"); },
                testing::ThrowsMessage<Fault>(testing::AllOf(testing::HasSubstr("cannot make the profile folder"),
                                                             testing::Not(testing::HasSubstr("below-a-file/lock")))));
}

TEST(Settings, ABrokenPageIsReportedInOneLineAndOnlyTheOldFilesAreSetAside) {
    const TempFolder profile;
    Settings::open(profile.path());
    for (int key = 0; key < 300; ++key) Settings::setString(fmt::format("key{}", key), std::string(50, 'v'));
    Settings::close();
    // With a log left over, its pages could stand in for the ones spoiled below.
    ASSERT_FALSE(fs::exists(profile / "settings.db-wal"));
    {
        // Spoils the header of the third page, which the integrity check then describes over two lines.
        constexpr std::streamoff thirdPage = 2 * 4096;
        // Opening for both reading and writing keeps the contents, and the end of the block closes
        // the file before the store opens it.
        std::fstream file(profile / "settings.db", std::ios::binary | std::ios::in | std::ios::out);
        file.seekp(thirdPage + 1);
        file.write("\xff\xff\xff\xff\xff", 5);
    }
    testing::internal::CaptureStderr();
    Settings::open(profile.path());
    const std::string said = testing::internal::GetCapturedStderr();
    Settings::close();
    EXPECT_THAT(said, testing::HasSubstr("damaged"));
    EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
    EXPECT_TRUE(fs::exists(profile / "settings.db.damaged"));
    // The old database had no log when it was closed, so one under the damaged name would have
    // come from opening it again.
    EXPECT_FALSE(fs::exists(profile / "settings.db.damaged-wal"));
    EXPECT_FALSE(fs::exists(profile / "settings.db.damaged-shm"));
}

TEST(Settings, AFailedFlushIsRetriedByTheNext) {
    const TempFolder profile;
    Settings::open(profile.path());
    // Otherwise a write beyond the limit would end the process; ignored, the signal leaves the
    // write to fail with an error.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{.rlim_cur = 100'000, .rlim_max = RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &limit);
    Settings::setString("save", std::string(500'000, 'x'));
    EXPECT_FALSE(Settings::flush());
    limit.rlim_cur = RLIM_INFINITY;
    setrlimit(RLIMIT_FSIZE, &limit);
    // The value is not set again, so the failed flush must have kept it waiting.
    EXPECT_TRUE(Settings::flush());
    Settings::open(profile.path());
    EXPECT_EQ(Settings::getString("save").size(), 500'000u);
}

}  // namespace
