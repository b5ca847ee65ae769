#pragma once

#include <filesystem>
#include <string>

/// The crash reporter. Here it writes the backtrace of a crash, or of an exception that nothing caught, into a file
/// "crash.txt" in the profile (the last crash wins), and then lets the crash take its course.
class CrashReportPlugin {
public:
    /// Debug mode off, started with the app id, and the handler of uncaught exceptions on. Once per run.
    static void Init(const std::string& appId);
    /// Where the next crash is written.
    static std::filesystem::path reportFile();
};
