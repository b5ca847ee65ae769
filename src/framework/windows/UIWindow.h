#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

/// The base of every screen and pop-up. A window is made once, on the first request for its class, and kept for the
/// run (WindowManage); its node is active exactly while it is shown. `init` finds the parts below the window and binds
/// their buttons; a window's own entry point (as a rule `Show` with arguments) fills it and calls `show`.
///
/// Opening a window closes the window on top of the show stack, or only hides it when this one's `CloseLastWindow`
/// is off, so that it comes back when this one closes. A `NoStack` window leaves the stack alone; an `IsTop` one stays
/// over every other.
class UIWindow : public Component {
public:
    static constexpr float OpeningSeconds = 0.3f;

    /// After any window opens, and when any window closes.
    static inline Event<> OnAnyShow;
    static inline Event<> OnAnyClose;

    void fields(Fields& fields) override;

    /// Runs once, when the node first wakes or at the first `show`. Overrides call this first.
    virtual void init();
    /// Does nothing while shown.
    virtual void show();
    /// Does nothing while hidden.
    virtual void close();

    bool IsShow() const { return isShow_; }
    /// Also switches the node on or off, and nothing else.
    void setIsShow(bool shown);
    bool isInit() const { return isInit_; }

    bool NoStack = false;
    bool CloseLastWindow = true;
    bool IsTop = false;
    /// Whether the child "Window" grows from nothing as the window opens.
    bool isAction = true;

protected:
    void wake() override;

    /// The child "Window", or null when the template has none.
    Node* windowRoot() const { return windowRoot_.get(); }
    /// Binds the Button at the path below the window; the binding ends with the window.
    void onClick(std::string_view path, std::function<void()> handler);

private:
    void playOpening();

    bool isInit_ = false;
    bool isShow_ = false;
    Handle<Node> windowRoot_;
};
