/*
 * Draws a fish's level rewards on nodes the owner supplies, and grants them. refresh stores the
 * fish id that the bubble, panel and claim code read later, so setParts has to come before it and
 * it has to come before the presses. pressBox looks up the box's state in UserData and either
 * toggles its bubble or opens the panel through receiveReward, which notes the band in
 * rewardIndex_ and arms receiveType_. claim uses up both, books the reward and runs refresh again.
 * The bubble tweens share isBubbleAni_, which holds off further bubble presses while one runs.
 */
#include "ui/skins/LevelRewardBoxes.h"

#include <fmt/format.h>

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/motion/Animation.h"
#include "engine/scene/Node.h"
#include "framework/data/DataManage.h"
#include "framework/data/rows/DFish.h"
#include "framework/data/rows/DSkin.h"
#include "framework/events/GameEvents.h"
#include "framework/resources/Res.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundName.h"
#include "game/record/Entries.h"
#include "game/record/UserData.h"
#include "game/rules/MyGlobal.h"

namespace {

constexpr std::string_view boxClip = "boxAni";
// Must equal the sizes of barLevelValue, barValueAry and the box and bubble arrays in Parts, since
// the loops here index them by it.
constexpr int bandCount = 4;

void setLabel(Node& node, const std::string& text) {
    node.get<Label>().setText(text);
}

void playBox(Node& box, bool play) {
    auto& animation = box.get<Animation>();
    if (play) {
        // Starting a clip that already runs would make the bounce jump at each refresh, so a
        // running boxAni is left alone.
        if (!animation.isPlaying() || animation.current() != boxClip) animation.play(boxClip);
    } else {
        animation.stop();
        // The clip can be stopped in the middle of a bounce, so the icon is put back to full size
        // and no rotation by hand.
        box.child("Icon").setLocalScale(1);
        box.child("Icon").setLocalEuler(Vec3(0));
    }
}

}  // namespace

int LevelRewardBoxes::getBarIndex(int level) {
    // The limits rise, so the first one not below the level decides: level 12 passes over 5 and 10
    // and stops at 15, which is band 2.
    for (int band = 0; band < bandCount; ++band) {
        if (level <= barLevelValue[band]) return band;
    }
    return 0;
}

float LevelRewardBoxes::barFill(int level) {
    const int band = getBarIndex(level);
    // The level's share of its band's limit is scaled to the point where that band ends on the
    // bar. Level 7 lies in band 1 and gives 7 / 10 * 0.49 = 0.343. Without the casts 7 / 10 would
    // be an integer division and give 0.
    return static_cast<float>(level) / static_cast<float>(barLevelValue[band]) * barValueAry[band];
}

AtlasReward LevelRewardBoxes::rewardOf(int fishId, int band) {
    // Ids above 0 are rows of DFish. 0 and the negative ids are special fish, whose DSkin row is
    // found through getDSkinId.
    if (fishId > 0) {
        const DFish& fish = DataManage::row<DFish>(fishId);
        return MyGlobal::getAtlasRewardForIndex(fish.levelExp, fish.levelReward, band);
    }
    const DSkin& skin = DataManage::row<DSkin>(MyGlobal::getDSkinId(fishId));
    return MyGlobal::getAtlasRewardForIndex(skin.levelExp, skin.levelReward, band);
}

void LevelRewardBoxes::refresh(int fishId) {
    // Has to be set first, because showBubbleDes reads fishId_ and not the parameter.
    fishId_ = fishId;
    const UserData& user = UserData::Manage();
    auto& fill = parts_.barFill->get<Image>();
    // A fish not yet unlocked is drawn as level 1 with an empty bar. Its boxes are stopped
    // explicitly, as the fish shown before may have left them bouncing.
    if (!user.getFishIsUnlocking(fishId)) {
        setLabel(*parts_.levelText, "1");
        fill.setFillAmount(0);
        for (const Handle<Node>& box : parts_.boxes) playBox(*box, false);
    } else {
        const int level = user.getFishLevel(fishId);
        setLabel(*parts_.levelText, fmt::format("{}", level));
        const int band = getBarIndex(level);
        fill.setFillAmount(barFill(level));
        for (int box = 0; box < bandCount; ++box) {
            // A box above the level's band stays still whatever its stored state: at level 12,
            // band 2, boxes 0 to 2 can bounce and box 3 can't.
            const bool waiting = box <= band && user.getFishRewardIsGet(fishId, box) == UDFish::Claimable;
            playBox(*parts_.boxes[box], waiting);
        }
    }
    showBubbleDes();
    resetBoxRewardAni();
}

void LevelRewardBoxes::showBubbleDes() {
    parts_.bubbles[0]->child<Image>("Head").setPicture(Res::getHeadInfoIcon(fishId_));
    // Starts at 1 because bubble 0 holds the fish's head picture instead of a number.
    for (int band = 1; band < bandCount; ++band)
        setLabel(parts_.bubbles[band]->child("Number"), fmt::format("{}", rewardOf(fishId_, band).rewardContent));
}

void LevelRewardBoxes::pressBox(int box) {
    if (box < 0 || box >= bandCount) return;
    if (UserData::Manage().getFishRewardIsGet(fishId_, box) != UDFish::Claimable) {
        // Boxes count from 0 and bubbles from 1, so box 2 owns bubble 3.
        showBubble(box + 1);
    } else {
        receiveReward(box, 0);
    }
}

void LevelRewardBoxes::showBubble(int bubble) {
    if (isBubbleAni_ || bubble < 1 || bubble > bandCount) return;
    Node& chosen = *parts_.bubbles[bubble - 1];
    // Decides between closing and switching. Pressing the box of an open bubble just lets it fall,
    // while pressing another box drops the open bubble and raises the new one at the same time.
    const bool wasShown = chosen.activeSelf();
    for (const Handle<Node>& other : parts_.bubbles) {
        if (other->activeSelf()) fall(*other);
    }
    if (!wasShown) rise(chosen);
}

void LevelRewardBoxes::rise(Node& bubble) {
    isBubbleAni_ = true;
    // The start pose is set before the node is made active, so the bubble doesn't flash up at full
    // size. It then grows from scale 0 to 1 while y goes from -65 to 0.
    bubble.setLocalScale(0);
    bubble.setLocalPosition(Vec3(0, bubbleDrop, 0));
    bubble.setActive(true);
    BubbleRiseSequence = Sequence(&bubble)
                             .append(Tween::scale(bubble, 1, bubbleSeconds))
                             .join(Tween::localMove(bubble, Axis::Y, 0, bubbleSeconds))
                             .call([this] { isBubbleAni_ = false; });
}

void LevelRewardBoxes::fall(Node& bubble) {
    isBubbleAni_ = true;
    bubble.setLocalScale(1);
    bubble.setLocalPosition(Vec3(0));
    // The end call keeps its own handle and tests it, so a bubble that is gone by then isn't
    // touched. Until that call the node stays active, which keeps the shrinking visible.
    Handle<Node> held(bubble);
    BubbleFallSequence = Sequence(&bubble)
                             .append(Tween::scale(bubble, 0, bubbleSeconds))
                             .join(Tween::localMove(bubble, Axis::Y, bubbleDrop, bubbleSeconds))
                             .call([this, held] {
                                 if (held) held->setActive(false);
                                 isBubbleAni_ = false;
                             });
}

void LevelRewardBoxes::resetBoxRewardAni() {
    // The flag and the nodes are reset directly, without relying on the end calls of the killed
    // sequences. A flag left set would block showBubble from then on.
    isBubbleAni_ = false;
    BubbleRiseSequence.kill();
    BubbleFallSequence.kill();
    for (const Handle<Node>& bubble : parts_.bubbles) bubble->setActive(false);
}

void LevelRewardBoxes::receiveReward(int band, int type) {
    // claim has no band parameter and reads this one.
    rewardIndex_ = band;
    SoundManager::Manage().playEffect(SoundName::Unlock);
    const AtlasReward reward = rewardOf(fishId_, band);
    Node& panel = *parts_.panel;
    panel.setActive(true);
    // The meaning of rewardContent depends on the type: for an avatar it is the id of the picture
    // and the count is a fixed +1, otherwise it is the amount shown.
    const bool avatar = reward.rewardType == avatarReward;
    panel.child("RewardFishHead").setActive(avatar);
    panel.child("RewardIcon").setActive(!avatar);
    if (avatar) {
        auto& head = panel.child<Image>("RewardFishHead");
        head.setPicture(Res::getHeadInfoIcon(reward.rewardContent));
        head.setNativeSize();
        setLabel(panel.child("AddNum"), "+1");
    } else {
        panel.child<Image>("RewardIcon").setPicture(Res::getMoneyIcon(diamondFlyKind));
        setLabel(panel.child("AddNum"), fmt::format("+{}", reward.rewardContent));
    }
    // Arms claim through receiveType_ and shows the button for it. With another type the buttons
    // and receiveType_ stay as they were.
    if (type == 0) {
        panel.child("Eff").setActive(true);
        panel.child("ClickBtn").setActive(true);
        panel.child("SkinBtn").setActive(false);
        receiveType_ = 1;
    }
}

void LevelRewardBoxes::claim() {
    UserData& user = UserData::Manage();
    // The state is checked again, so a second tap before the panel goes can grant nothing more.
    if (receiveType_ == 1 && user.getFishRewardIsGet(fishId_, rewardIndex_) == UDFish::Claimable) {
        // Disarmed before anything is granted or raised, so a claim called from inside one of the
        // event handlers finds nothing to grant.
        receiveType_ = 0;
        const AtlasReward reward = rewardOf(fishId_, rewardIndex_);
        if (reward.rewardType == avatarReward) {
            user.SetUdHeadInfo(reward.rewardContent, true, 0);
            user.setCurHeadInfoIcon(reward.rewardContent);
        } else if (reward.rewardType == diamondReward) {
            user.addDiamonds(reward.rewardContent, diamondSource);
            GameEvents::OnCanvasMainFlyImage.raise(diamondFlyKind, parts_.panel->child("Eff").position(), true);
        }
        // The state is stored as the enum's number in text form. refresh reads it back below, and
        // the claimed box stops bouncing.
        user.setFishRewardIsGet(fishId_, rewardIndex_, fmt::format("{}", static_cast<int>(UDFish::Claimed)));
        GameEvents::OnHeadRedTipsChange.raise();
    }
    receiveType_ = 0;
    hidePanel();
    refresh(fishId_);
}

void LevelRewardBoxes::hidePanel() {
    parts_.panel->setActive(false);
}
