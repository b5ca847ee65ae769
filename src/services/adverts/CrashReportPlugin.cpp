/*
 * Writes a backtrace to a file when the process dies by a signal or an uncaught exception. `Init`
 * prepares the path and installs both handlers, which share `writeReport` and then let the process
 * end.
 */
#include "services/adverts/CrashReportPlugin.h"

#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstring>
#include <exception>

#include "engine/core/Settings.h"

namespace {

constexpr int deepestFrames = 64;
constexpr std::array crashSignals{SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS};

// Made before any crash: a signal handler may not allocate.
std::array<char, 4096> reportPath{};
bool started = false;
std::terminate_handler previousTerminate = nullptr;

void writeText(int file, const char* text) {
    // A failed write is dropped, since a crashing process has nobody to report it to.
    if (write(file, text, std::strlen(text)) < 0) return;
}

void writeReport(const char* cause) {
    if (reportPath[0] == '\0') return;
    const int file = open(reportPath.data(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0) return;
    writeText(file, cause);
    writeText(file, "\n");
    std::array<void*, deepestFrames> frames{};
    const int count = backtrace(frames.data(), deepestFrames);
    // This form writes straight to the file, where `backtrace_symbols` would allocate.
    backtrace_symbols_fd(frames.data(), count, file);
    close(file);
}

void onCrash(int signalNumber) {
    writeReport(strsignal(signalNumber));
    // With the default action back, the raised signal ends the process instead of entering this
    // handler again.
    std::signal(signalNumber, SIG_DFL);
    std::raise(signalNumber);
}

void onTerminate() {
    writeReport("an exception that nothing caught");
    // The abort that follows is this same crash, and must not write over its report.
    std::signal(SIGABRT, SIG_DFL);
    if (previousTerminate) previousTerminate();
    // Reached when there is no previous handler or when it returns.
    std::abort();
}

}  // namespace

std::filesystem::path CrashReportPlugin::reportFile() {
    const std::filesystem::path& profile = Settings::profile();
    return profile.empty() ? std::filesystem::path() : profile / "crash.txt";
}

void CrashReportPlugin::Init(const std::string& /*appId*/) {
    if (started) return;
    // Set before the path is checked, so a run without a usable path is not tried again.
    started = true;
    const std::string path = reportFile().string();
    // The strict limit leaves room for the closing zero: a buffer of 4096 takes a path of up to
    // 4095 characters.
    if (path.empty() || path.size() >= reportPath.size()) return;
    std::memcpy(reportPath.data(), path.c_str(), path.size() + 1);
    std::array<void*, 1> warmUp{};
    backtrace(warmUp.data(), 1);  // loads what backtrace needs now, not inside a crash
    for (int signalNumber : crashSignals) std::signal(signalNumber, onCrash);
    previousTerminate = std::set_terminate(onTerminate);
}
