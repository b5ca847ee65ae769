#pragma once

#include <functional>

#include "framework/windows/UIWindow.h"

/// The critical-merge offer: a second card of the merge's result for a video. Skipping answers no and closes; a video
/// not watched to its end leaves the window open.
class UIComposeDouble : public UIWindow {
public:
    /// Covers the lobby: its currency bar takes no touches and no pass offer opens over it while this is open.
    void show() override;
    void close() override;

    /// The answer: accepted, fish level, slot index.
    using Answer = std::function<void(bool, int, int)>;

    void Show(int fishId, int slotIndex, Answer answer);
    void answer(bool accepted);

    int curFishId = 0;
    int curComposeId = -1;

private:
    void init() override;

    Answer DoubleComposeCallBack;
};
