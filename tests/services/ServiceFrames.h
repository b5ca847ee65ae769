#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

/// Runs the frames of a test until `done`, letting real time pass for the threads that answer. False when it never
/// came within `frames` frames.
inline bool runFramesUntil(const std::function<bool()>& done, int frames = 4000) {
    constexpr double frameSeconds = 1.0 / 60;
    for (int i = 0; i < frames; ++i) {
        if (done()) return true;
        Scene::runFrame(frameSeconds);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return done();
}

/// Something to run routines on.
struct RoutineHost : Component {
    static RoutineHost& make() { return Node::create("RoutineHost").add<RoutineHost>(); }
};

#include "support/ShippedTexts.h"

/// The game's texts, in English, for windows that show them.
inline void startTexts() {
    useShippedTablesAndTexts();
}
