#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

/// The treasure box that drifts across the lobby's water every few minutes. It bounces inside its area, which is its
/// own layout size with a margin taken off, blinks in its last seconds, and a press on it offers a box rain.
class TreasureBox : public Component {
public:
    static constexpr float moveSpeed = 150;
    static constexpr float endtime = 60;
    static constexpr float blinkSeconds = 10;
    static constexpr float boxRadius = 246;
    /// The pop-up that offers the box rain for a video.
    static constexpr int boxRainPopup = 14;

    /// Hidden and still.
    void initBox();
    /// A box comes out.
    void moveBox();
    void btnCallBack_box();

    bool isMove() const { return isMove_; }
    bool isLasttime() const { return isLasttime_; }

protected:
    void wake() override;
    void lateUpdate() override;

private:
    void hide();

    bool isMove_ = false;
    bool isLasttime_ = false;
    float curtime_ = 0;
    Vec3 moveDir_{0.5f, 0.5f, 0};
    /// Half the area's width and height.
    Vec2 half_{0};
};
