#pragma once

#include <optional>
#include <string>

#include "engine/core/Math.h"

struct SDL_Window;

/// The one window and its OpenGL ES 3 context. While it lives, its events reach Input and Scene, and Device describes
/// the real machine. Closing it, SIGINT and SIGTERM all become Scene::requestQuit.
class GameWindow {
public:
    /// Without a size it is the largest comfortable portrait that fits the desktop. Throws a Fault that a player can
    /// read when there is no display or no OpenGL ES 3.
    explicit GameWindow(const std::string& title, std::optional<glm::ivec2> size = {});
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;
    ~GameWindow();

    /// Makes sure there is a GL context: where no window is open, an unseen one that needs no display and leaves
    /// Device alone.
    static void requireContext();

    void pumpEvents();
    bool minimised() const { return minimised_; }
    /// Shows what was drawn.
    void present();

private:
    void handleWindowEvent(int event);
    void measure();

    SDL_Window* window_ = nullptr;
    bool minimised_ = false;
    bool focused_ = true;
};
