/*
 * Opens the window with its GL context, passes SDL's events on to Input and Scene, and keeps the
 * screen size in Device up to date. The constructor needs its order: hints, then the display, then
 * the window and context, and last the queries that depend on them. The context is not stored but
 * found again as SDL's current one.
 */
#include "engine/platform/GameWindow.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/core/Device.h"
#include "engine/platform/SdlDevice.h"
#include "engine/platform/SdlInput.h"
#include "engine/scene/Scene.h"

namespace {

constexpr glm::ivec2 smallestSize{180, 320};
constexpr int usualHeight = 960;

// Keeps 9:16 by counting whole units of 9 by 16. A usable desktop of 1920 by 1040 gives min(960,
// 956, 3413) = 956, so 59 units and a window of 531 by 944.
glm::ivec2 sizeForDesktop() {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) desktop = {0, 0, usualHeight, usualHeight};
    const int roomy = std::max(usualHeight, desktop.h * 3 / 4);
    const int height = std::min({roomy, desktop.h * 92 / 100, desktop.w * 16 / 9});
    return glm::max(glm::ivec2(9, 16) * (height / 16), smallestSize);
}

/// Probing for a Wayland compositor that was never announced prints the probe's own complaint before ours, so without
/// WAYLAND_DISPLAY the game asks for X alone, unless the player named a driver.
void chooseVideoDriver() {
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // A set but empty WAYLAND_DISPLAY counts as unset.
    if (SDL_GetHint(SDL_HINT_VIDEODRIVER) || (wayland && *wayland)) return;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
}

/// With no display SDL falls back on a driver that shows nothing, which is only of use when it was asked for.
bool startDisplay() {
    // SDL reads the hint when video starts, so it has to be set before.
    chooseVideoDriver();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return SDL_GetHint(SDL_HINT_VIDEODRIVER) || (driver != "offscreen" && driver != "dummy");
}

// The attributes affect just windows and contexts created after them, so they come first. Creating
// the context also makes it current.
SDL_Window* openWithContext(const std::string& title, glm::ivec2 size, Uint32 flags) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                          SDL_WINDOW_OPENGL | flags);
    if (window && SDL_GL_CreateContext(window)) return window;
    // Copied before the window is destroyed, as later SDL calls may replace the message.
    const std::string reason = SDL_GetError();
    if (window) SDL_DestroyWindow(window);
    fail("the graphics driver does not offer OpenGL ES 3 ({})", reason);
}

}  // namespace

GameWindow::GameWindow(const std::string& title, std::optional<glm::ivec2> size) {
    // Otherwise a touch would arrive a second time as a mouse event.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that gives the window focus also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (!startDisplay()) fail("there is no display to open a window on");
    // `sizeForDesktop` is evaluated even when a size is given, and it asks SDL for the desktop, so
    // the display must be running by now.
    window_ = openWithContext(title, size.value_or(sizeForDesktop()), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(window_, smallestSize.x, smallestSize.y);
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
    // Reads the graphics vendor through GL, so the context must exist. It leaves out the screen
    // size, which `measure` supplies.
    describeDevice(Device::current());
    measure();
}

GameWindow::~GameWindow() {
    SDL_GL_DeleteContext(SDL_GL_GetCurrentContext());
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GameWindow::requireContext() {
    if (SDL_GL_GetCurrentContext()) return;
    // Nothing here promises to pump events, so SIGINT and SIGTERM keep their usual effect instead
    // of becoming SDL_QUIT.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The override priority wins even over a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("cannot draw off screen ({})", SDL_GetError());
    openWithContext("", {1, 1}, SDL_WINDOW_HIDDEN);
}

void GameWindow::pumpEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) {
            Scene::requestQuit();
        } else if (event.type == SDL_WINDOWEVENT) {
            handleWindowEvent(event.window.event);
        } else if (std::optional<InputEvent> input = toInputEvent(event, *window_)) {
            Input::push(std::move(*input));
        }
    }
}

void GameWindow::present() {
    SDL_GL_SwapWindow(window_);
}

void GameWindow::handleWindowEvent(int event) {
    switch (event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: measure(); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_FOCUS_LOST: {
            const bool focused = event == SDL_WINDOWEVENT_FOCUS_GAINED;
            // Repeated events tell Scene nothing new. As `focused_` starts out true, a first gain
            // of focus is not reported either.
            if (std::exchange(focused_, focused) != focused) Scene::notifyFocus(focused);
            break;
        }
        // Maximised and restored both mean visible, so going from one to the other notifies
        // nobody.
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: {
            const bool minimised = event == SDL_WINDOWEVENT_MINIMIZED;
            if (std::exchange(minimised_, minimised) != minimised) Scene::notifyPause(minimised);
            break;
        }
    }
}

void GameWindow::measure() {
    glm::ivec2 pixels{0};
    SDL_GL_GetDrawableSize(window_, &pixels.x, &pixels.y);
    // At least 1 by 1, even if the drawable area is empty.
    Device::current().screenSize = glm::max(pixels, 1);
}
