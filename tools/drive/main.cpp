// The test driver: the whole game on virtual time with no window, run by a script.

#include <CLI/CLI.hpp>
#include <algorithm>
#include <clocale>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <locale>
#include <random>
#include <variant>

#include "app/GameRoot.h"
#include "app/StartOptions.h"
#include "drive/Driver.h"
#include "drive/Frames.h"
#include "drive/Script.h"
#include "engine/core/DateTime.h"
#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Settings.h"
#include "engine/core/WallClock.h"
#include "engine/platform/GameWindow.h"
#include "engine/scene/Scene.h"
#include "framework/localization/Language.h"
#include "game/record/RecordOverlay.h"

namespace fs = std::filesystem;

namespace {

constexpr int failed = 1;

struct DriveOptions {
    StartOptions start;
    std::optional<std::uint64_t> seed;
    std::optional<DateTime> now;
    std::optional<Language> language;
    std::optional<std::string> record;
    std::string scene = GameRoot::firstScene;
    bool log = false;
    std::string script;
};

void say(const std::string& line) {
    std::fprintf(stderr, "gulpmaw-drive: %s\n", line.c_str());
}

/// One of the languages the game carries, by its name.
std::optional<Language> carriedLanguageNamed(std::string_view name) {
    for (const Language language : CarriedLanguages) {
        if (LanguageNames[static_cast<int>(language)] == name) return language;
    }
    return std::nullopt;
}

/// A profile of its own for a run that names none, so that runs never see each other's saves.
class TemporaryProfile {
public:
    TemporaryProfile() {
        std::string pattern = (fs::temp_directory_path() / "gulpmaw-drive-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~TemporaryProfile() {
        std::error_code ignored;
        if (!path_.empty()) fs::remove_all(path_, ignored);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

std::variant<DriveOptions, int> readCommandLine(int argc, char** argv) {
    CLI::App app("Runs the game on virtual time with no window, as a script says.", "gulpmaw-drive");
    DriveOptions options;
    std::string size;
    std::string now;
    std::string language;
    app.add_option("--profile", options.start.profile, "Folder of the player's files (a new temporary one)");
    app.add_option("--config", options.start.config, "JSON file laid over the shipped configuration");
    app.add_option("--seed", options.seed, "Seed of the game's random source");
    app.add_option("--now", now, "Local date and time at the start, such as 2027-03-01T10:00:00");
    app.add_option("--size", size, "Screen size in pixels (540x960)");
    app.add_option("--language", language, "Language of the texts, such as German (the device's)");
    app.add_option("--record", options.record, "JSON object laid over the stored player record before the start");
    app.add_option("--scene", options.scene, "Scene to start in (the game's first)");
    app.add_flag("--log", options.log, "Show the game's log");
    app.add_option("SCRIPT", options.script, "Script file (standard input)");
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::fputs(app.help().c_str(), stdout);
        return 0;
    } catch (const CLI::ParseError& error) {
        say(fmt::format("{} (see --help)", error.what()));
        return failed;
    }
    if (!size.empty() && !(options.start.size = parseWindowSize(size))) {
        say(fmt::format("--size wants WIDTHxHEIGHT such as 540x960, not \"{}\"", size));
        return failed;
    }
    if (!now.empty() && !(options.now = DateTime::parse(now))) {
        say(fmt::format("--now wants a date such as 2027-03-01T10:00:00, not \"{}\"", now));
        return failed;
    }
    if (!language.empty() && !(options.language = carriedLanguageNamed(language))) {
        say(fmt::format("--language wants one the game has texts in, such as German, not \"{}\"", language));
        return failed;
    }
    return options;
}

bool fromStandardInput(const std::string& file) {
    return file.empty() || file == "-";
}

/// A script file is read whole before the game starts, so that a mistake in it costs no run.
Script readScript(const std::string& file) {
    std::ifstream in(file);
    if (!in) fail("cannot read the script {}", file);
    return Script::read(in, file);
}

void start(const DriveOptions& options) {
    GameRoot::prepare(options.start, StandIns::Pace::Lockstep);
    if (options.record) overlayStoredRecord(*options.record);
    if (options.seed) Random::seed(*options.seed);
    // Either way the calendar then moves with the frames, so that waiting an hour in a script is an hour to the game.
    if (options.now) {
        WallClock::set(*options.now);
    } else {
        WallClock::setUnixSeconds(WallClock::unixSeconds());
    }
    if (options.start.size) Device::current().screenSize = *options.start.size;
    GameWindow::requireContext();
    Frames::watchResources();
    GameRoot::enterFirstScene(options.language, options.scene);
    // A player never sees a scene before its first frame has laid it out.
    Frames::run();
}

/// True when the command did what it said.
bool performOne(const std::string& origin, const Script::Command& command, Driver& driver) {
    try {
        if (Scene::quitRequested()) fail("the game has already quit");
        driver.execute(command.words);
    } catch (const std::exception& error) {
        say(fmt::format("{}:{}: {}: {}", origin, command.line, command.text, error.what()));
        return false;
    }
    return true;
}

/// True when every command did what it said.
bool perform(const Script& script, Driver& driver) {
    return std::ranges::all_of(script.commands(), [&](const Script::Command& command) {
        return performOne(script.origin(), command, driver);
    });
}

/// Standard input runs a line as soon as it comes, so a program can play by what the driver prints.
bool performFollowing(std::istream& in, Driver& driver) {
    const std::string origin = "<stdin>";
    bool done = true;
    try {
        Script::follow(in, origin,
                       [&](const Script::Command& command) { return done = performOne(origin, command, driver); });
    } catch (const std::exception& error) {
        say(error.what());
        return false;
    }
    return done;
}

int drive(DriveOptions options) {
    const TemporaryProfile temporary;
    if (options.start.profile.empty()) options.start.profile = temporary.path();
    const bool following = fromStandardInput(options.script);
    const Script script = following ? Script() : readScript(options.script);
    start(options);
    Driver driver(std::cout, options.seed.value_or(std::random_device()()));
    const bool done = following ? performFollowing(std::cin, driver) : perform(script, driver);
    // The end of the script is the player closing the window.
    Scene::requestQuit();
    GameRoot::finish();
    return done ? 0 : failed;
}

int run(int argc, char** argv) {
    // Numbers are written and read with a "." whatever the desktop's own language says.
    std::setlocale(LC_ALL, "C");
    std::locale::global(std::locale::classic());
    std::variant<DriveOptions, int> options = readCommandLine(argc, argv);
    if (const int* code = std::get_if<int>(&options)) return *code;
    Log::setEnabled(std::get<DriveOptions>(options).log);
    try {
        return drive(std::move(std::get<DriveOptions>(options)));
    } catch (const std::exception& error) {
        say(error.what());
        Settings::close();
        return failed;
    }
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (...) {
        // Even the report of the failure failed: say what can still be said without it.
        std::fputs("gulpmaw-drive: stopped on an error it could not describe\n", stderr);
        return failed;
    }
}
