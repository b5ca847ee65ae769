/*
 * Crashes a child process on purpose and checks the report it leaves in the profile folder, for an
 * abort and for an uncaught exception.
 */
#include <gmock/gmock.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/core/Settings.h"
#include "services/adverts/CrashReportPlugin.h"
#include "support/TempFolder.h"

namespace {

std::string crashReportAfter(void (*crash)()) {
    TempFolder profile;
    Settings::open(profile.path());
    const std::filesystem::path report = CrashReportPlugin::reportFile();
    // The statement runs in a child process, so the handlers and the crash do not touch this one.
    // The child must still die of SIGABRT: writing the report may not turn the crash into a normal
    // exit. The file outlives the child and is read here.
    EXPECT_EXIT(
        {
            CrashReportPlugin::Init("");
            crash();
        },
        testing::KilledBySignal(SIGABRT), "");
    std::ifstream in(report);
    std::stringstream text;
    text << in.rdbuf();
    Settings::close();
    return text.str();
}

TEST(ServicesCrashReportDeathTest, ACrashLeavesItsBacktraceInTheProfile) {
    const std::string report = crashReportAfter([] { std::abort(); });
    EXPECT_THAT(report, testing::StartsWith("Aborted\n"));
    EXPECT_THAT(report, testing::HasSubstr("gulpmaw-tests"));
}

TEST(ServicesCrashReportDeathTest, SoDoesAnExceptionThatNothingCaught) {
    // Out of a thread's function, where nobody can catch it.
    const std::string report = crashReportAfter([] { std::thread([] { throw std::runtime_error("lost"); }).join(); });
    EXPECT_THAT(report, testing::StartsWith("an exception that nothing caught\n"));
}

}  // namespace
