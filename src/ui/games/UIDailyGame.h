#pragma once

#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "framework/windows/UIWindow.h"

/// A lobby game window with a few free plays a day. While it listens, the start of a new day tops the free plays up
/// again and refreshes what the window shows of them, so a window left open over midnight is not a day behind.
class UIDailyGame : public UIWindow {
protected:
    /// The path of `child` under `parent` in the window's tree.
    static std::string at(std::string_view parent, std::string_view child);

    /// Starts or stops listening for a new day; listening again replaces the earlier listener.
    void listenForNewDay(bool listen);
    /// What the window does when a new day begins while it listens.
    virtual void onNewDay() = 0;

private:
    EventBase::Id newDay_ = 0;
    bool listening_ = false;
};
