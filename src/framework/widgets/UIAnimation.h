#pragma once

#include <functional>

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

/// A panel that pops in past its size and back, and pops out small before it goes.
class UIAnimation : public Component {
public:
    void show();
    void close();
    /// Hides the node and tells whoever waits.
    void onClose();

    std::function<void()> OnClose;

protected:
    void wake() override;

private:
    Sequence currentSequence_;
    Vec3 localScale_{1};
    Vec3 miniScale_{0.7f};
    Vec3 maxScale_{1.3f};
};
