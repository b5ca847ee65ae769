#pragma once

#include <functional>
#include <string>

#include "engine/core/Fault.h"
#include "framework/windows/WindowManage.h"

/// The driver's `open`: shows a window the way the game would, with arguments of its kind, for the gallery and for
/// windows that have no way in yet. A window whose plain `show` is enough needs nothing here; one that wants its
/// own arguments, or opens some other way, registers them in a file of its own under `drive/samples/`:
///
///     const bool registered = WindowSamples::add("UIComposeDouble", [] { ... });
class WindowSamples {
public:
    using Opener = std::function<void()>;

    /// Gives a class its sample; a second for the same class is a Fault. True, so a file can register while the
    /// program starts.
    static bool add(const std::string& windowClass, Opener opener);

    /// Opens a window by class: its registered sample, else a plain `show` of the window the game makes for it. A
    /// class that is neither registered nor one the game knows, or that the game cannot make, is a Fault.
    static void open(const std::string& windowClass);

    /// Whether the class has a sample of its own.
    static bool has(const std::string& windowClass);

    /// The game's window of a class, made on first use; a Fault when the game cannot make it.
    template <class Window>
    static Window& window() {
        Window* made = WindowManage::Instance().getWindow<Window>();
        if (!made) fail("the game could not make the window {}", WindowManage::windowClassOf(typeName(typeid(Window))));
        return *made;
    }
};
