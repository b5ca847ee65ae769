#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Image;

/// The avatar in its head frame, the root of every "HeadFrame/<id>" template: the lobby, the settings, the avatar
/// window's cells, the reward pop-up and the match's hidden widgets all make one. Avatar ids above the avatar
/// table are real people and sit in the real-person frame. The frame's effects hide while a lobby window covers it.
class ShowHeadFrame : public Component {
public:
    void fields(Fields& fields) override;

    /// The avatar in the frame. `showHeadMaterial` has no effect; the callers pass it all the same.
    void showHeadInfo(int iconId, bool showHeadMaterial);
    /// The frame alone, still and without effects, for list cells.
    void showHeadUi();
    /// The frame alone at double size, for the reward pop-up.
    void HideHeadInfo();
    /// The frame alone at its own size.
    void ShowAtWin();
    void OnHeadEffectChange(bool open);

    /// The avatar shown last, or 0.
    int iconId() const { return iconId_; }

    Handle<Node> RealFrame;
    Handle<Image> RealFrameIcon;
    Handle<Node> DefaultFrame;
    Handle<Image> HeadInfoIcon;
    Handle<Node> Decorate;
    Handle<Node> NoEffDefaultFrame;
    Handle<Node> NoEffDecorate;
    bool isHaveHeadEffect = false;
    std::vector<Handle<Node>> HeadEffects;

protected:
    void wake() override;

private:
    void frameAlone(float scale);

    int iconId_ = 0;
};
