// The game: a window on real time, until the player closes it.

#include <CLI/CLI.hpp>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <locale>
#include <variant>

#include "app/GameRoot.h"
#include "app/StartOptions.h"
#include "engine/audio/Audio.h"
#include "engine/core/Fault.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/platform/GameLoop.h"
#include "engine/platform/GameWindow.h"

namespace {

constexpr int failed = 1;

/// Either options to start with, or the code to leave with at once (after --help, --version or a mistake).
std::variant<StartOptions, int> readCommandLine(int argc, char** argv) {
    CLI::App app("Gulpmaw, a fish that grows by eating.", "gulpmaw");
    app.set_version_flag("--version", "Gulpmaw " GULPMAW_VERSION);
    StartOptions options{.profile = defaultProfile()};
    std::string size;
    app.add_option("--profile", options.profile, "Folder of the player's progress and settings")->capture_default_str();
    app.add_option("--config", options.config, "JSON file laid over the shipped configuration");
    app.add_option("--size", size, "Window size in pixels, such as 540x960");
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::fputs(app.help().c_str(), stdout);
        return 0;
    } catch (const CLI::CallForVersion&) {
        std::puts("Gulpmaw " GULPMAW_VERSION);
        return 0;
    } catch (const CLI::ParseError& error) {
        Log::report("{} (see --help)", error.what());
        return failed;
    }
    if (!size.empty() && !(options.size = parseWindowSize(size))) {
        Log::report("--size wants WIDTHxHEIGHT such as 540x960, not \"{}\"", size);
        return failed;
    }
    return options;
}

void play(const StartOptions& options) {
    // A game started from a script in the background inherits an ignored SIGINT; it must still close the proper way,
    // and the window's library takes over only signals left at their default.
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, SIG_DFL);
    GameRoot::prepare(options, StandIns::Pace::Free);
    GameWindow window("Gulpmaw", options.size);
    // Without a sound device the game is silent, which is no reason to stop.
    if (!Audio::open()) Log::report("there is no sound device, so the game plays silent");
    GameRoot::enterFirstScene();
    // From here on a broken callback costs the player that callback, not the game.
    Fault::setFatal(false);
    GameLoop::run(window);
    GameRoot::finish();
    Audio::close();
}

int run(int argc, char** argv) {
    // Numbers are written and read with a "." whatever the desktop's own language says.
    std::setlocale(LC_ALL, "C");
    std::locale::global(std::locale::classic());
    const std::variant<StartOptions, int> start = readCommandLine(argc, argv);
    if (const int* code = std::get_if<int>(&start)) return *code;
    Log::setEnabled(false);
    try {
        play(std::get<StartOptions>(start));
    } catch (const std::exception& error) {
        Log::report("{}", error.what());
        // Closing folds the write-ahead log back into settings.db, so a failed start leaves one whole file.
        Settings::close();
        return failed;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (...) {
        // Even the report of the failure failed (out of memory, say): say what can still be said without it.
        std::fputs("gulpmaw: stopped on an error it could not describe\n", stderr);
        return failed;
    }
}
