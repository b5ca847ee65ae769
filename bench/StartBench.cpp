#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "FrameBudget.h"
#include "app/GameRoot.h"
#include "app/StartOptions.h"
#include "engine/audio/Audio.h"
#include "engine/core/Device.h"
#include "engine/core/Fault.h"
#include "engine/core/Log.h"
#include "engine/platform/GameWindow.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

namespace {

using namespace frames;

constexpr double startBudgetSeconds = 0.4;

/// Seconds since the kernel started this process: the loading of the program and its libraries counts too.
double secondsSinceProcessStart() {
    std::ifstream stat("/proc/self/stat");
    std::string line;
    std::getline(stat, line);
    // The command's name is in parentheses and may hold spaces; the fields after it are plain numbers.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    // The start time is field 22 of the line, the 20th after the name.
    for (int index = 3; index <= 22 && fields >> field; ++index) {
    }
    const double startTicks = std::stod(field);
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double bootSeconds = static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
    return bootSeconds - startTicks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

/// A new player's start, as the game's own: the profile prepared, the sound opened, a drawing context (the unseen
/// one, standing in for the window), the first scene entered and its first frame drawn to the last pixel. Measured
/// from the moment the process started, so it must be the first benchmark of its process; the kernel counts the
/// start in hundredths of a second.
void startToFirstFrame(benchmark::State& state) {
    const std::filesystem::path profile = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "gulpmaw-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) fail("no temporary profile");
        return std::filesystem::path(pattern);
    }();
    double seconds = 0;
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop only counts
        // Where the time goes, each step's end since the start: the program loaded, the profile, the sound, the
        // drawing context, the first scene, its first frame.
        state.counters["loaded_s"] = secondsSinceProcessStart();
        Log::setEnabled(false);
        GameRoot::prepare({.profile = profile}, StandIns::Pace::Lockstep);
        state.counters["prepared_s"] = secondsSinceProcessStart();
        const bool sound = Audio::open();
        state.counters["sound_s"] = secondsSinceProcessStart();
        Device::current().screenSize = phoneScreen;
        GameWindow::requireContext();
        state.counters["context_s"] = secondsSinceProcessStart();
        GameRoot::enterFirstScene();
        state.counters["scene_s"] = secondsSinceProcessStart();
        const RenderTarget target(phoneScreen);
        Scene::runFrame(1.0 / 60);
        Renderer::drawInto(target);
        glFinish();
        seconds = secondsSinceProcessStart();
        state.SetIterationTime(seconds);
        if (sound) Audio::close();
    }
    std::filesystem::remove_all(profile);
    state.counters["start_s"] = seconds;
    state.SetLabel(seconds <= startBudgetSeconds ? "within budget" : "over budget");
}

BENCHMARK(startToFirstFrame)->Name("StartToFirstFrame")->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
