/*
 * Shows notices on one reused node, restarting a single sequence that settles the scale and then
 * hides the node. `MyTools::sendGaomeTips` is the way in for callers that hold no instance.
 */
#include "framework/widgets/UITips.h"

#include "engine/core/Clock.h"
#include "engine/scene/Fields.h"
#include "framework/core/MyTools.h"
#include "framework/localization/LocalizationConfig.h"

REGISTER_COMPONENT(UITips);

void UITips::fields(Fields& fields) {
    AttachSingleton::fields(fields);
    fields("operTipsStartScale", operTipsStartScale);
}

void UITips::wake() {
    AttachSingleton::wake();
    operTips_ = child("OperTips");
    operTips_->setActive(false);
    operTipsText_ = operTips_->child<LocalizationConfig>("Text");
}

void UITips::sendOperTips(const std::string& key, const std::vector<TextParam>& args) {
    // Left running, the previous sequence would hide the new notice too early.
    operTipsSequence_.kill();
    operTipsText_->SetKey(key, args);
    Node& tips = *operTips_;
    tips.setLocalScale(operTipsStartScale);
    tips.setActive(true);
    // Settling for 0.8 seconds and waiting 0.2 makes up the one second shown.
    operTipsSequence_ =
        Sequence(this).append(Tween::scale(tips, 1, SettleSeconds)).wait(ShownSeconds - SettleSeconds).call([this] {
            operTips_->setActive(false);
        });
    if (Clock::stands()) operTipsSequence_.realTime();
}

void MyTools::sendGaomeTips(const std::string& key, const std::vector<TextParam>& args) {
    // With no instance, the notice is dropped.
    if (UITips* tips = UITips::Instance()) tips->sendOperTips(key, args);
}
