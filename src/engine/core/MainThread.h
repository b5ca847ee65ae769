#pragma once

#include <functional>

/// The way from any thread to the game's own: posted work runs at the start of the next frame, in order.
class MainThread {
public:
    static void post(std::function<void()> work);

private:
    friend class Scene;
    static void runPosted();
};
