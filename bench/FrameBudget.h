#pragma once

// What every frame benchmark shares: the phone it stands in for, the budgets of design, how a frame is timed and how
// the figures are reported beside those budgets.

#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

#include <glm/vec2.hpp>

class RenderTarget;

namespace frames {

/// A cheap phone, for which Mesa's software renderer at 540 x 960 stands in.
inline constexpr glm::ivec2 phoneScreen{540, 960};
inline constexpr double medianBudgetMs = 12;
inline constexpr double p99BudgetMs = 16.7;
inline constexpr int drawCallBudget = 100;
/// Frames that load textures and compile shaders before the measuring starts.
inline constexpr int warmUpFrames = 60;

/// The value below which `share` of the values lie.
double percentile(std::vector<double> values, double share);

/// One frame: `work`, the game's frame and the drawing, through to the last pixel.
double frameMilliseconds(const RenderTarget& target, const std::function<void()>& work = {});

/// A frame for each of the benchmark's iterations, with `work` before each; warm up first.
std::vector<double> measure(benchmark::State& state, const RenderTarget& target,
                            const std::function<void()>& work = {});

struct Figures {
    double median = 0;
    double p99 = 0;
    int drawCalls = 0;
    int triangles = 0;
    bool withinBudget = false;
};

/// The median, 99th percentile, draw calls and triangles of the last frame as counters, and the label that says
/// whether they are within budget.
Figures report(benchmark::State& state, const std::vector<double>& times);

}  // namespace frames
