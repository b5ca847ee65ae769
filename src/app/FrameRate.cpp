/*
 * Averages the input phases run per window of real time and publishes the result as the current
 * frame rate.
 */
#include "app/FrameRate.h"

#include "engine/core/Clock.h"
#include "engine/scene/Scene.h"
#include "game/GameConfig.h"

void FrameRate::follow() {
    struct Count {
        double since = 0;
        int frames = 0;
    };
    Scene::phase(Scene::Phase::Input).subscribeForever([count = Count{Clock::realTime()}]() mutable {
        ++count.frames;
        const double elapsed = Clock::realTime() - count.since;
        // The tolerance lets a window close when rounding leaves it just short.
        if (elapsed + timeTolerance < window) return;
        GameConfig::currentFPS = static_cast<float>(count.frames / elapsed);
        count = {Clock::realTime(), 0};
    });
}
