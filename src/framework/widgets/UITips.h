#pragma once

#include <string>
#include <vector>

#include "engine/motion/Tween.h"
#include "framework/core/AttachSingleton.h"
#include "framework/localization/TextFormat.h"

class LocalizationConfig;

/// The toast: a short notice that lands large, settles and goes after a second. A new one replaces a showing one
/// at once. It runs on real time while the game is paused.
class UITips : public AttachSingleton<UITips> {
public:
    static constexpr float SettleSeconds = 0.8f;
    static constexpr float ShownSeconds = 1;

    void fields(Fields& fields) override;

    void sendOperTips(const std::string& key, const std::vector<TextParam>& args = {});

    Vec3 operTipsStartScale{2};

protected:
    void wake() override;

private:
    Handle<Node> operTips_;
    Handle<LocalizationConfig> operTipsText_;
    Sequence operTipsSequence_;
};
