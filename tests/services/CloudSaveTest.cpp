#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include <unistd.h>

#include "ServiceFrames.h"
#include "engine/core/Config.h"
#include "engine/core/Settings.h"
#include "services/cloud/CloudGameCenter.h"
#include "services/cloud/CloudInitHelper.h"
#include "services/cloud/HostedServices.h"
#include "services/cloud/QuorrelGameCenter.h"
#include "services/standins/FolderDatabase.h"
#include "services/standins/LocalAccounts.h"
#include "services/standins/StandInThread.h"
#include "services/standins/StandIns.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Serves both the JSON configuration and the shell command. It adds the quotes and escapes
// nothing, so the path must hold no quote, backslash or dollar sign.
std::string quoted(const fs::path& path) {
    return "\"" + path.string() + "\"";
}

/// Everything a save text may hold: every byte value, and then some.
std::string awkwardText() {
    std::string text;
    // The counter is an int because a char could not reach 256. The text begins with a zero byte,
    // so anything that treats it as a C string would lose all of it.
    for (int byte = 0; byte < 256; ++byte) text += static_cast<char>(byte);
    return text + "ÄÖÜ 鱼 \r\n\n" + std::string(70000, 'A');
}

// Drains the thread and runs a frame in turn until the callback has filled the status. If no
// answer comes, the expectation fails and InternalError is returned, so the caller's own check
// fails too instead of reading an empty optional.
StatusCodes waitFor(std::optional<StatusCodes>& status) {
    EXPECT_TRUE(runFramesUntil([&] {
        StandInThread::instance().drain();
        return status.has_value();
    }));
    return status.value_or(StatusCodes::InternalError);
}

/// One copy of the game on a profile of its own: the live sign-in over the stand-ins.
struct Profile {
    explicit Profile(const fs::path& folder, const std::string& account) {
        // One profile is open at a time: a second Profile in the same process closes the first
        // one's settings.
        Settings::close();
        Settings::open(folder);
        Config::overlayText("{\"signIn\":{\"account\":\"" + account + "\"}}");
    }

    // Goes through the steps in their required order: Init starts the check, frames run until the
    // check has succeeded, and Authenticate follows. Asked before Init, Authenticate answers
    // APINotConnected.
    StatusCodes signIn(IGameCenter& center) {
        center.Init(false);
        runFramesUntil([&] { return CloudInitHelper::state() == CloudInitHelper::CheckState::Succeed; });
        std::optional<StatusCodes> status;
        center.Authenticate([&](StatusCodes answer) { status = answer; });
        return waitFor(status);
    }

    static StatusCodes upload(IGameCenter& center, const std::string& text) {
        // The callback shares ownership of the status, so an answer that comes after this function
        // has returned still writes to live memory.
        auto status = std::make_shared<std::optional<StatusCodes>>();
        center.SaveGame("", text, [status](StatusCodes answer) { *status = answer; });
        StandInThread::instance().drain();
        // No frame is run here: an upload has to be answered once the thread is drained, or it
        // counts as InternalError.
        return status->value_or(StatusCodes::InternalError);
    }

    static std::pair<StatusCodes, std::optional<std::string>> download(IGameCenter& center) {
        std::optional<StatusCodes> status;
        std::optional<std::string> text;
        center.OpenSavedGame("", [&](StatusCodes answer, const std::optional<std::string>& saved) {
            status = answer;
            text = saved;
        });
        // Braced values are evaluated from left to right, so the wait is over and the callback has
        // run before `text` is copied.
        return {waitFor(status), text};
    }
};

TEST(ServicesCloudSave, ATextUploadedFromOneProfileComesBackWholeInAnother) {
    TempFolder shared;
    TempFolder first;
    TempFolder second;
    Config::overlayText("{\"cloud\":{\"folder\":" + quoted(shared.path()) + "}}");

    Profile one(first.path(), "reef");
    // The configuration already names the shared folder at this point.
    StandIns::install(StandIns::Pace::Free);
    CloudGameCenter uploader;
    ASSERT_EQ(one.signIn(uploader), StatusCodes::Success);
    // An account without a save is no error: the answer is Success with no text, which the game
    // can tell apart from an empty save.
    EXPECT_EQ(Profile::download(uploader).first, StatusCodes::Success);
    EXPECT_EQ(Profile::download(uploader).second, std::nullopt);
    ASSERT_EQ(Profile::upload(uploader, awkwardText()), StatusCodes::Success);

    // Another machine: its own profile, accounts and database, the same shared folder.
    Profile two(second.path(), "reef");
    LocalAccounts accounts;
    FolderDatabase database(shared.path());
    HostedServices::install(&accounts, &accounts, &database);
    CloudGameCenter downloader;
    ASSERT_EQ(two.signIn(downloader), StatusCodes::Success);
    const auto [status, text] = Profile::download(downloader);
    EXPECT_EQ(status, StatusCodes::Success);
    EXPECT_EQ(text, awkwardText());
    // Stops before the accounts and the database, both locals of this test, are destroyed.
    StandInThread::instance().stop();
}

/// One copy of the game for the next test, in a process of its own: it signs in on the profile that
/// GULPMAW_CLOUD_PROFILE names, with the cloud folder GULPMAW_CLOUD_FOLDER, and uploads the awkward text, or, when
/// GULPMAW_CLOUD_OUT names a file, downloads and writes what came into it.
TEST(ServicesCloudSaveMachine, DISABLED_OneProfile) {
    // getenv gives null for a variable that is not set. Both folders are required, while a missing
    // output name selects the upload.
    const char* profile = std::getenv("GULPMAW_CLOUD_PROFILE");
    const char* shared = std::getenv("GULPMAW_CLOUD_FOLDER");
    const char* out = std::getenv("GULPMAW_CLOUD_OUT");
    ASSERT_TRUE(profile && shared);
    Config::overlayText("{\"cloud\":{\"folder\":" + quoted(shared) + "}}");
    Profile player(profile, "reef");
    StandIns::install(StandIns::Pace::Free);
    CloudGameCenter center;
    ASSERT_EQ(player.signIn(center), StatusCodes::Success);
    if (!out) {
        EXPECT_EQ(Profile::upload(center, awkwardText()), StatusCodes::Success);
    } else {
        const auto [status, text] = Profile::download(center);
        EXPECT_EQ(status, StatusCodes::Success);
        ASSERT_TRUE(text);
        // Binary mode keeps line ends and zero bytes as they are. The stream is a temporary, so
        // the file is closed at the end of this statement.
        std::ofstream(out, std::ios::binary) << *text;
    }
    StandInThread::instance().stop();
}

/// Runs the case above in a new process of this test program; its exit status.
int runMachine(const fs::path& profile, const fs::path& shared, const std::optional<fs::path>& out) {
    // The link is resolved here because, inside the command, /proc/self would mean the shell.
    const fs::path self = fs::read_symlink("/proc/self/exe");
    std::string command = "GULPMAW_CLOUD_PROFILE=" + quoted(profile) + " GULPMAW_CLOUD_FOLDER=" + quoted(shared);
    if (out) command += " GULPMAW_CLOUD_OUT=" + quoted(*out);
    command += " " + quoted(self) +
               " --gtest_also_run_disabled_tests --gtest_filter=ServicesCloudSaveMachine.DISABLED_OneProfile"
               " > /dev/null";
    // Waits for the child to end. Zero means that it exited normally and its test passed; a failed
    // expectation there gives another value.
    return std::system(command.c_str());
}

// A file that cannot be opened reads as an empty text, which no comparison here takes for the
// awkward text.
std::string contentsOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ServicesCloudSave, TwoProcessesOnTwoProfilesCarryATextThroughTheSharedFolder) {
    TempFolder shared;
    TempFolder first;
    TempFolder second;
    TempFolder results;
    // The first process uploads, since it gets no output file, and has ended before the folder is
    // looked at.
    ASSERT_EQ(runMachine(first.path(), shared.path(), std::nullopt), 0);
    // One whole save and nothing half written beside it.
    std::vector<fs::path> saved;
    for (const auto& entry : fs::directory_iterator(shared / "UserData")) saved.push_back(entry.path());
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(contentsOf(saved.front()), awkwardText());

    // The second process shares no memory with the first, so the text can reach it only through
    // the folder.
    ASSERT_EQ(runMachine(second.path(), shared.path(), results / "downloaded"), 0);
    ASSERT_TRUE(fs::exists(results / "downloaded"));
    EXPECT_EQ(contentsOf(results / "downloaded"), awkwardText());
    // Each machine kept its own profile.
    EXPECT_FALSE(fs::is_empty(first.path()));
    EXPECT_FALSE(fs::is_empty(second.path()));
}

TEST(ServicesCloudSave, UserIdsThatCouldLeadOutsideTheFolderAreRefused) {
    FolderDatabase database("/cloud");
    // A path is taken only as "UserData/" and one plain name. Refused are a second separator of
    // either kind, an empty name, a leading dot, a tilde and another or differently cased folder.
    for (const std::string path : {"UserData/..", "UserData/../x", "UserData/a/b", "UserData/", "UserData/.hidden",
                                   "UserData/a\\b", "Other/x", "UserData/~", "userdata/x"})
        EXPECT_EQ(database.fileOf(path), std::nullopt) << path;
    // Dots inside the name are fine, as are dashes, underscores and the at sign.
    EXPECT_EQ(database.fileOf("UserData/reef-2.a@b_c"), fs::path("/cloud/UserData/reef-2.a@b_c"));

    TempFolder shared;
    TempFolder profile;
    // The cloud folder sits one level down, so a name that climbs out of it lands in the temporary
    // folder, where the test can look for it.
    Config::overlayText("{\"cloud\":{\"folder\":" + quoted(shared / "inner") + "}}");
    fs::create_directory(shared / "inner");
    Profile player(profile.path(), "../escaped");
    StandIns::install(StandIns::Pace::Free);
    CloudGameCenter center;
    // The sign-in accepts the odd account name; it is the save and the load that turn it down.
    ASSERT_EQ(player.signIn(center), StatusCodes::Success);
    EXPECT_EQ(Profile::upload(center, "text"), StatusCodes::Error);
    EXPECT_EQ(Profile::download(center).first, StatusCodes::Error);
    EXPECT_FALSE(fs::exists(shared / "escaped"));
    StandInThread::instance().stop();
}

TEST(ServicesCloudSave, AMissingOrUnwritableFolderGivesError) {
    TempFolder shared;
    TempFolder profile;
    // The folder "gone" is not created yet. Signing in does not need it, and an upload answers
    // Error instead of creating it.
    Config::overlayText("{\"cloud\":{\"folder\":" + quoted(shared / "gone") + "}}");
    Profile player(profile.path(), "reef");
    StandIns::install(StandIns::Pace::Free);
    CloudGameCenter center;
    ASSERT_EQ(player.signIn(center), StatusCodes::Success);
    EXPECT_EQ(Profile::upload(center, "text"), StatusCodes::Error);
    EXPECT_EQ(Profile::download(center).first, StatusCodes::Error);

    fs::create_directories(shared / "gone" / "UserData");
    // Without the write permission no new file can be made in the folder, though it can still be
    // listed.
    fs::permissions(shared / "gone" / "UserData", fs::perms::owner_read | fs::perms::owner_exec);
    // Whoever may write anywhere still can.
    if (access((shared / "gone" / "UserData").c_str(), W_OK) != 0) {
        EXPECT_EQ(Profile::upload(center, "text"), StatusCodes::Error);
    }
    fs::permissions(shared / "gone" / "UserData", fs::perms::owner_all);
    // The same center recovers once the folder can be written, without a new sign-in.
    EXPECT_EQ(Profile::upload(center, "text"), StatusCodes::Success);
    StandInThread::instance().stop();
}

TEST(ServicesCloudSave, FailedSignInsLeaveThePlayerSignedOut) {
    TempFolder profile;
    Profile player(profile.path(), "");
    StandIns::install(StandIns::Pace::Free);

    CloudGameCenter early;
    std::optional<StatusCodes> beforeStart;
    early.Authenticate([&](StatusCodes answer) { beforeStart = answer; });
    // The refusal comes within the call itself, with no frame run and no thread drained.
    EXPECT_EQ(beforeStart, StatusCodes::APINotConnected);

    CloudGameCenter center;
    EXPECT_EQ(player.signIn(center), StatusCodes::Canceled);
    EXPECT_FALSE(center.IsSignIn());
    EXPECT_EQ(Profile::upload(center, "text"), StatusCodes::SignInRequired);

    std::optional<StatusCodes> emptyToken;
    center.Authenticate([&](StatusCodes answer) { emptyToken = answer; });
    StandInThread::instance().drain();
    // The test delivers the sign-in result itself, with an empty token and before another frame
    // runs. The waiting Authenticate then answers Error, not Canceled as above, and the player
    // stays signed out.
    center.OnSignIn(0, "");
    EXPECT_EQ(waitFor(emptyToken), StatusCodes::Error);
    EXPECT_FALSE(center.IsSignIn());
    StandInThread::instance().stop();
}

TEST(ServicesCloudSave, QuittingWithASignInAndAnUploadUnderWayDropsThem) {
    TempFolder profile;
    Profile player(profile.path(), "reef");
    StandIns::install(StandIns::Pace::Free);
    CloudGameCenter center;
    ASSERT_EQ(player.signIn(center), StatusCodes::Success);
    // Counts answers from both the pending sign-in and the save made after quitting.
    int answers = 0;
    center.Authenticate([&](StatusCodes) { ++answers; });
    center.SaveGame("", "text", [](StatusCodes) {});
    // Quits while both requests are open. Neither drain nor waitFor follows, because an answer is
    // no longer owed.
    Scene::quit();
    // Whatever had already come back may still be delivered; nothing else is, and nothing waits.
    for (int i = 0; i < 5; ++i) Scene::runFrame(1.0 / 60);
    // Zero or one, depending on whether the sign-in had come back before the quit.
    EXPECT_LE(answers, 1);
    center.SaveGame("", "text", [&](StatusCodes) { ++answers; });
    for (int i = 0; i < 5; ++i) Scene::runFrame(1.0 / 60);
    EXPECT_LE(answers, 1);
}

TEST(ServicesCloudSave, EveryRegistrationWaitsForTheOneCheckAndRunsInOrder) {
    StandIns::install(StandIns::Pace::Free);
    std::vector<int> ran;
    CloudInitHelper::Init([&] { ran.push_back(1); });
    CloudInitHelper::Init([&] { ran.push_back(2); });
    // Init starts the check and returns; the registered functions wait for a later frame.
    EXPECT_TRUE(ran.empty());
    runFramesUntil([&] { return ran.size() == 2; });
    EXPECT_THAT(ran, testing::ElementsAre(1, 2));
    CloudInitHelper::Init([&] { ran.push_back(3); });
    // With the check already done, a new registration runs at once inside Init, without another
    // frame.
    EXPECT_THAT(ran, testing::ElementsAre(1, 2, 3));
    StandInThread::instance().stop();
}

TEST(ServicesCloudSave, WithoutHostedServicesNothingStarts) {
    std::vector<int> ran;
    CloudInitHelper::Init([&] { ran.push_back(1); });
    // The condition is never met, so the wait runs to its limit; this gives a late callback the
    // chance to show itself.
    runFramesUntil([] { return false; }, 10);
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(CloudInitHelper::state(), CloudInitHelper::CheckState::Failure);
    // A center that has not signed in turns a save down with SignInRequired, just as after a
    // canceled sign-in.
    EXPECT_EQ(Profile::upload(*new CloudGameCenter, "text"), StatusCodes::SignInRequired);
}

}  // namespace
