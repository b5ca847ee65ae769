#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Fault.h"
#include "framework/core/Singleton.h"
#include "framework/core/TypeName.h"
#include "framework/windows/UIWindow.h"

/// Makes each window on the first request for its class and keeps it for the run, and keeps the show stack: which
/// window a newly opened one closes or hides, and which one comes back when a window closes.
///
/// A window that closes leaves the stack from wherever it stands; only when it was the top does the window it had
/// hidden come back, in front of every other. A window that comes back while another is opening keeps its place
/// below the opening one.
class WindowManage : public Singleton<WindowManage> {
public:
    /// Makes a window of a class; the game's loader makes it from the template "UIWindow/<class>".
    using WindowLoader = std::function<UIWindow*(const std::string& windowClass)>;

    void setWindowLoader(WindowLoader loader) { windowLoader_ = std::move(loader); }

    /// Null without a loader, and for good when the loader made nothing. A window of another class is a Fault.
    template <class Window>
    Window* getWindow() {
        UIWindow* window = getWindow(windowClassOf(typeName(typeid(Window))));
        if (!window) return nullptr;
        auto* typed = dynamic_cast<Window*>(window);
        if (!typed) fail("the window {} is no {}", typeName(typeid(*window)), typeName(typeid(Window)));
        return typed;
    }
    UIWindow* getWindow(const std::string& windowClass);
    /// Every window class the game knows: those with a template "UIWindow/<class>" and the registered components
    /// that are windows, sorted, each once.
    static std::vector<std::string> windowClasses();
    /// A class's name without its namespaces.
    static std::string windowClassOf(const std::string& typeName);

    // The stack steps of UIWindow::show and UIWindow::close.
    void pushWindow(UIWindow& gw);
    /// Takes the window's own entry off the stack.
    void popWindow(UIWindow& gw);
    void popWindow();

    /// Closes the top window and every window that comes back because it had only been hidden, down to the first
    /// that had closed the one before it. A hidden top entry leaves as if it had closed.
    void closeCurrentWindow();
    /// Hides every window on the stack and empties it.
    void hideWindow();

    /// The windows on the stack, the top last.
    const std::vector<Handle<UIWindow>>& showStack() const { return showStack_; }

    /// Always-on-top windows shown now.
    int TopWindowNum = 0;

private:
    std::map<std::string, Handle<UIWindow>, std::less<>> loadWindowDic_;
    /// Which classes the loader was asked for, so that one it could not make is not asked for again.
    std::map<std::string, bool, std::less<>> asked_;
    std::vector<Handle<UIWindow>> showStack_;
    WindowLoader windowLoader_;
    bool pushing_ = false;
};
