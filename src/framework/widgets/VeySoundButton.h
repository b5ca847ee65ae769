#pragma once

#include "engine/canvas/Button.h"

class AudioClip;

/// A button that clicks with a sound: its own clip, or the common "Button".
class VeySoundButton : public Button {
public:
    void fields(Fields& fields) override;
    void onPointerClick(const PointerEvent& event) override;

    bool IsMute() const { return isMute; }
    void setIsMute(bool mute) { isMute = mute; }

    bool isMute = false;
    const AudioClip* clickSound = nullptr;
};
