/*
 * Picks a banner number for a kill, shows the matching picture and text, and lets one tween and
 * one named timer finish the cheer. Both outlive the call that starts them, so a new cheer or a
 * reset cancels them first.
 */
#include "battle/hud/KillStreakTips.h"

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "framework/localization/LocalizationConfig.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundName.h"
#include "framework/widgets/VeyImageState.h"

REGISTER_COMPONENT(KillStreakTips);

namespace {

constexpr int lastStreak = 5;
constexpr const char* soundTimer = "streakSound";

}  // namespace

Node& KillStreakTips::banner() {
    // The HUD may clear the tips before this component has woken.
    if (!banner_) banner_ = &node().child("Banner");
    return *banner_;
}

void KillStreakTips::reset() {
    tween_.kill();
    cancel(soundTimer);
    bag_.clear();
    banner().setActive(false);
}

std::string KillStreakTips::soundOf(int index) {
    // Banner numbers start at 1 and the list at 0; `at` throws on a number outside the list.
    return SoundName::KillStreak.at(index - 1);
}

std::string KillStreakTips::textOf(int index) {
    return fmt::format("ui_battle_kill_{}", index);
}

bool KillStreakTips::isShowing() const {
    return banner_ && banner_->activeSelf();
}

int KillStreakTips::drawVariant() {
    if (bag_.empty()) {
        for (int variant = firstVariant; variant <= lastVariant; ++variant) bag_.push_back(variant);
    }
    // The upper bound must be exclusive, because the result indexes the bag directly.
    const int at = Random::range(0, static_cast<int>(bag_.size()));
    const int variant = bag_[at];
    bag_.erase(bag_.begin() + at);
    return variant;
}

int KillStreakTips::show(int index) {
    if (index < 1) index = 1;
    if (index > lastStreak) index = drawVariant();
    // A second kill within the sound delay drops the earlier banner's sound, so what is heard
    // matches what is shown.
    cancel(soundTimer);
    after(soundTimer, soundDelay, [index] { SoundManager::Manage().playEffect(soundOf(index)); });
    banner().child<VeyImageState>("KillContent").setStateIndexNoSetNative(index - 1);
    banner().child<LocalizationConfig>("Text").SetKey(textOf(index));
    // Left running, the previous sequence would reach its last step and hide the new banner early.
    tween_.kill();
    banner().setActive(true);
    banner().setLocalScale(startScale);
    tween_ = Sequence(this).append(Tween::scale(banner(), 1, settleSeconds)).wait(holdSeconds).call([this] {
        banner().setActive(false);
    });
    return index;
}
