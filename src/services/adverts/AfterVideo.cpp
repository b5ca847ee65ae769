/*
 * Puts the checks around a rewarded video that its buttons share: one request at a time, the
 * record saved first, and no advert for a player with the perk. The answer comes back through a
 * callback given to `OvraGlogbal`.
 */
#include "services/adverts/AfterVideo.h"

#include <utility>

#include "engine/core/Object.h"
#include "services/GameLink.h"
#include "services/adverts/OvraGlogbal.h"

void afterVideo(Object* owner, const std::string& placement, std::function<void()> onGranted,
                std::function<void()> onRefused) {
    afterVideo(owner, placement, VideoSound::Keep, std::move(onGranted), std::move(onRefused));
}

void afterVideo(Object* owner, const std::string& placement, VideoSound sound, std::function<void()> onGranted,
                std::function<void()> onRefused) {
    // This comes before all else because `ShowReward` replaces its stored callback, and the
    // earlier request would lose its answer.
    if (isVideoPending()) return;
    GameLink& game = GameLink::current();
    game.saveRecord();
    if (game.isHaveNoAds()) {
        game.countVideoWatched();
        if (onGranted) onGranted();
        return;
    }
    Handle<Object> caller(owner);
    OvraGlogbal::Instance()->ShowReward(
        placement, sound == VideoSound::Close,
        [caller, onGranted = std::move(onGranted), onRefused = std::move(onRefused)](bool watched) {
            // The answer can come many frames later, when the window that asked may be gone.
            if (!caller) return;
            const auto& answer = watched ? onGranted : onRefused;
            if (answer) answer();
        });
}

bool videoReadyOrToast() {
    GameLink& game = GameLink::current();
    if (game.isHaveNoAds() || OvraGlogbal::Instance()->IsRewardLoad()) return true;
    game.showToast("ui_Prompt_1");
    return false;
}

bool isVideoPending() {
    return OvraGlogbal::Instance()->isRewardPending();
}
