/*
 * Alternates between handling events, running a frame with the measured time, drawing it and
 * sleeping until the next is due. Events are pumped before the quit check, so a quit found there
 * ends the loop without another frame.
 */
#include "engine/platform/GameLoop.h"

#include <chrono>
#include <thread>

#include "engine/platform/GameWindow.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

namespace {

using Steady = std::chrono::steady_clock;

constexpr std::chrono::microseconds shownFrame{16'666};
constexpr std::chrono::microseconds minimisedFrame{100'000};

}  // namespace

void GameLoop::run(GameWindow& window) {
    Steady::time_point due = Steady::now();
    // Gives the first frame an ordinary length instead of nearly zero.
    Steady::time_point previous = due - shownFrame;
    for (window.pumpEvents(); !Scene::quitRequested(); window.pumpEvents()) {
        const Steady::time_point now = Steady::now();
        Scene::runFrame(std::chrono::duration<double>(now - std::exchange(previous, now)).count());
        if (!window.minimised()) {
            guarded(Renderer::draw);
            window.present();
        }
        // A late frame is not made up for, or a stall would be followed by a rush.
        due = std::max(due + (window.minimised() ? minimisedFrame : shownFrame), Steady::now());
        std::this_thread::sleep_until(due);
    }
}
