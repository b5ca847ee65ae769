#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

/// The match camera rig. It stands over the player's fish at the height the fish's level asks for, with the camera
/// below it looking straight down (+z at the top of the screen), and plays the short pull-backs and zoom-ins of a
/// match, one at a time. A restore request always runs, so a harpoon's zoom can never leave the camera low.
class CameraFollow : public Component {
public:
    static constexpr float HarpoonsZoomIn = 0.1f;
    static constexpr float HarpoonsReset = 0.1f;

    void fields(Fields& fields) override;

    /// Over the target, at the configured height.
    void follow(Vec3 target);
    /// True at a match's set-up: the rig snaps over the player and the camera looks straight down.
    void OnViewChange(bool isStart);
    /// A timer below 0 restores the camera; a height below 0 zooms in; otherwise out and back, each way in `timer`.
    void OnCameraFarFromAni(float hight, float timer);
    void onGameOver();

    bool isFarForm() const { return isFarForm_; }

    Handle<Node> cameraTs;

protected:
    void wake() override;

private:
    void stopMove();

    Sequence cameraSequence_;
    bool isFarForm_ = false;
    Vec3 lastTarget_{0};
};
