#pragma once

#include "framework/widgets/ShowHeadFrame.h"
#include "framework/windows/UIWindow.h"

/// Announces an avatar or a head frame the player has just been given. It grants nothing: the caller has. Closing it
/// lets the lobby's effects back, then steps a claim-all chain on or moves the pop-up queue.
class UIHeadReward : public UIWindow {
public:
    /// From now on the got-fish pop-up hands a skin's avatar over to this pop-up, which then moves the queue on.
    static void announceSkinAvatars();

    /// `isFishSkin` true announces avatar `headId`, false frame `headId`.
    void ShowHead(int headId, bool isFishSkin);
    void onCloseButton();

    const ShowHeadFrame* shownFrame() const { return HeadFrameAndInfo.get(); }

private:
    void init() override;

    Handle<Node> container;
    Handle<Node> headIcon;
    Handle<ShowHeadFrame> HeadFrameAndInfo;
};
