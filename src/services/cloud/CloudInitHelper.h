#pragma once

#include <atomic>
#include <functional>
#include <vector>

/// The one start check that every user of the hosted services waits on. Main thread.
class CloudInitHelper {
public:
    enum class CheckState { Not = 0, Checking = 1, Succeed = 2, Failure = 3 };

    /// Runs `onInit` on the main thread once the hosted services are usable: at once after a success, else after the
    /// check under way (or a new one), in the order of registration. After a failed check nothing runs until a later
    /// call starts another.
    static void Init(std::function<void()> onInit);
    static CheckState state() { return _state.load(); }

private:
    static void onChecked(bool available);
    static void runWaiting();

    static inline std::atomic<CheckState> _state{CheckState::Not};
    static inline std::vector<std::function<void()>> _onCheckInit;
};
