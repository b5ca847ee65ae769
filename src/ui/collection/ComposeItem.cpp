/*
 * Keeps one slot's state in a few fields from which draw() works out what is visible, and runs the
 * timed phases as routines on top. Placing, covering, opening and emptying change those fields and
 * then redraw, while opening_, merging_ and rising_ hold the running box, merge and income
 * animations. Placing or emptying can cut a box or merge short at a wait, so settleCard() and
 * stopBox() put back the nodes it left hidden, scaled or playing.
 */
#include "ui/collection/ComposeItem.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/core/Clock.h"
#include "engine/motion/Animation.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "framework/core/MyTools.h"
#include "framework/data/DataManage.h"
#include "framework/data/rows/DFish.h"
#include "framework/events/GameEvents.h"
#include "framework/resources/Res.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundName.h"
#include "game/GameConfig.h"
#include "game/record/UserData.h"
#include "game/rules/MyGlobal.h"

REGISTER_COMPONENT(ComposeItem);

void ComposeItem::fields(Fields& fields) {
    Component::fields(fields);
    fields("composeId", composeId);
}

void ComposeItem::wake() {
    Node& base = node().child("FishBase");
    card_ = &base.child("Card");
    cardIcon_ = &base.child<Image>("Card/Icon");
    levelText_ = &base.child<Label>("Card/Level/Text");
    highlight_ = &base.child("Card/Relevant");
    mergeIcons_[0] = &base.child<Image>("Card/icon1");
    mergeIcons_[1] = &base.child<Image>("Card/icon2");
    boxNode_ = &base.child("Box");
    boxImage_ = &base.child<Image>("Box/Icon");
    appearAni_ = &base.child<Animation>("Box/AppearAni");
    openAni_ = &base.child<Animation>("Box/OpenAni");
    incomeText_ = &base.child<Label>("Income");
    incomeText_->node().setActive(false);
    luck_ = &base.child("Card/Luck");
    settleCard();
    // A new skin for this fish gives its card the new picture.
    GameEvents::OnFishSkinChange.subscribe(this, [this](int fishId) {
        if (fishId == fishId_) draw();
    });
    draw();
}

// A cut-short merge can leave the icon hidden or enlarged, and an income pop can leave it near
// scale 0, so visibility and scale are both reset. Before wake() there is nothing to settle; the
// state set by then is drawn at the end of wake().
void ComposeItem::settleCard() {
    if (!cardIcon_) return;
    Node& icon = cardIcon_->node();
    Tween::killAll(icon);
    Tween::killAll(*luck_);
    icon.setActive(true);
    icon.setLocalScale(1);
    luck_->setActive(false);
    luck_->setLocalScale(1);
    for (const Handle<Image>& picture : mergeIcons_) {
        Tween::killAll(picture->node());
        picture->node().setActive(false);
    }
}

// The merge is stopped before settleCard(), since a routine still running would hide or scale the
// icon again after the reset.
void ComposeItem::addFish(int fishId, int timer) {
    merging_.stop();
    composing_ = false;
    settleCard();
    stopBox();
    isUseing = true;
    fishId_ = fishId;
    box_ = BoxKind::None;
    incomeTimer = timer;
    lifted_ = false;
    draw();
}

// addFish() resets box_ to None, so the kind is set after it and drawn again. The fish id stays
// stored under the box, which is how uncover() knows the card to show.
void ComposeItem::addOrdinaryBox(int fishId, bool isCarnival) {
    addFish(fishId, 0);
    box_ = BoxKind::Ordinary;
    draw();
    const bool quick = isCarnival || GameConfig::mainBoxRewardOn;
    opening_ = run(boxLanding(quick ? rainBoxOpenSeconds : boxOpenSeconds));
}

void ComposeItem::addSpecialBox() {
    stopBox();
    isUseing = true;
    fishId_ = 0;
    incomeTimer = 0;
    box_ = BoxKind::Special;
    draw();
    opening_ = run(boxLanding(0));
}

Routine ComposeItem::boxLanding(float openAfter) {
    // The box drops in; only then does it stand closed and wait to be opened.
    boxImage_->node().setActive(false);
    openAni_->node().setActive(false);
    appearAni_->node().setActive(true);
    appearAni_->play(appearClip);
    co_await waitSeconds(boxAppearSeconds);
    appearAni_->stop();
    appearAni_->node().setActive(false);
    boxImage_->node().setActive(true);
    GameEvents::OnPerSecondIncomeChange.raise();
    if (box_ != BoxKind::Ordinary) co_return;
    // openAfter counts from the start of the drop, so the second already spent is taken off: 5
    // leaves 4 s standing closed, and 1 leaves 0, which opens the box once it has landed.
    co_await waitSeconds(std::max(openAfter - boxAppearSeconds, 0.0f));
    openBox();
}

void ComposeItem::openBox() {
    // A second tap during the burst is ignored; it would start the 1.8 s wait again. Stopping
    // opening_ cancels the automatic opening still pending in boxLanding().
    if (box_ != BoxKind::Ordinary || boxOpening_) return;
    opening_.stop();
    opening_ = run(boxOpening());
}

Routine ComposeItem::boxOpening() {
    boxOpening_ = true;
    appearAni_->stop();
    appearAni_->node().setActive(false);
    boxImage_->node().setActive(false);
    // Players who switched effects off see the box vanish and the card come out all the same.
    if (GameConfig::isShowUIEffect) {
        openAni_->node().setActive(true);
        openAni_->play(openClip);
    }
    co_await waitSeconds(boxOpeningSeconds);
    uncover();
    GameEvents::OnPerSecondIncomeChange.raise();
}

void ComposeItem::uncover() {
    if (box_ != BoxKind::Ordinary) return;
    stopBox();
    box_ = BoxKind::None;
    draw();
}

// Leaves box_ as it is, so the caller must set the new kind and redraw. The closed picture is made
// active again because boxLanding() and boxOpening() hide it.
void ComposeItem::stopBox() {
    opening_.stop();
    boxOpening_ = false;
    if (!appearAni_) return;
    appearAni_->stop();
    openAni_->stop();
    appearAni_->node().setActive(false);
    openAni_->node().setActive(false);
    boxImage_->node().setActive(true);
}

void ComposeItem::clear() {
    stopBox();
    merging_.stop();
    composing_ = false;
    settleCard();
    isUseing = false;
    fishId_ = 0;
    box_ = BoxKind::None;
    incomeTimer = 0;
    lifted_ = false;
    relevant_ = false;
    draw();
}

void ComposeItem::setLifted(bool lifted) {
    lifted_ = lifted;
    draw();
}

// A level of 0 or below clears the highlight. The slot a card was lifted from fails showsFish(),
// so a dragged fish does not mark its own nest.
void ComposeItem::showRelevant(int level) {
    relevant_ = level > 0 && showsFish() && fishId_ == level;
    draw();
}

// A covered, empty or merging slot returns before the count moves, so its timer pauses rather than
// resets. A lifted card goes on counting. Starting from 0, two calls return nothing and the third
// pays and sets the timer back to 0.
MaybeBigInt ComposeItem::incomeCount() {
    if (!isUseing || isOnBox() || fishId_ <= 0 || composing_) return std::nullopt;
    if (++incomeTimer < limitTime) return std::nullopt;
    incomeTimer = 0;
    const DFish* row = DataManage::Instance().getData<DFish>(fishId_);
    if (!row) return std::nullopt;
    // The bonuses multiply one another. With all of them on, 100 gold becomes 300, then 450, then
    // 900, and a talent of 10 makes percent 110 and the pay 990.
    BigInt amount = row->addGold();
    if (GameConfig::mainIncomeSpeedUpOn) amount = amount * 3;
    UserData& user = UserData::Manage();
    if (user.shopOutPutAddition()) amount = amount * 150 / 100;
    if (user.shopSVipOutPutAddition()) amount = amount * 2;
    // Talent 8 is whole per cent, worked out in single precision as the price discount is.
    const float talent = user.getTalentData(8).talentValue;
    const int percent = static_cast<int>((talent / 100.0f + 1.0f) * 100.0f);
    if (percent >= 100) amount = amount * percent / 100;
    return amount;
}

void ComposeItem::playMerge(int mergedLevel, bool lucky) {
    merging_.stop();
    settleCard();
    merging_ = run(merging(std::max(mergedLevel, 1), lucky));
}

// Two copies of the merged card slide in from x -300 and 300. At 0.19 s they are hidden and the
// icon returns enlarged, shrinking to 1; at 0.35 s composing_ drops and income counts again; at
// 0.39 s settleCard() leaves a still card. The last wait is 0.19 + 0.2 - 0.35 = 0.04 s, so
// mergeSeconds has to stay between 0.19 and 0.39.
Routine ComposeItem::merging(int mergedLevel, bool lucky) {
    constexpr float startX = 300;
    constexpr float popScale = 1.2f;
    constexpr float flySeconds = 0.2f;
    constexpr float iconBackSeconds = 0.19f;
    constexpr float settleSeconds = 0.2f;
    composing_ = true;
    rising_.stop();
    incomeText_->node().setActive(false);
    node().moveToFront();  // Above the neighbouring nests while it pops.
    Node& icon = cardIcon_->node();
    const Picture* merging = Res::getFishCardIcon(MyGlobal::getFishSkinCardId(mergedLevel));
    for (int side = 0; side < 2; ++side) {
        Node& picture = mergeIcons_[side]->node();
        mergeIcons_[side]->setPicture(merging);
        picture.setActive(true);
        picture.setLocalPosition(Vec3(side == 0 ? -startX : startX, icon.localPosition().y, 0));
        picture.setLocalScale(popScale);
        Tween::localMove(picture, Axis::X, icon.localPosition().x, flySeconds);
    }
    icon.setActive(false);
    if (lucky) {
        luck_->setActive(true);
        luck_->setLocalScale(0);
        Tween::scale(*luck_, 1, settleSeconds);
    }
    co_await waitSeconds(iconBackSeconds);
    for (const Handle<Image>& picture : mergeIcons_) picture->node().setActive(false);
    icon.setActive(true);
    icon.setLocalScale(popScale);
    Tween::scale(icon, 1, settleSeconds);
    co_await waitSeconds(mergeSeconds - iconBackSeconds);
    composing_ = false;
    co_await waitSeconds(iconBackSeconds + settleSeconds - mergeSeconds);
    settleCard();
}

void ComposeItem::setNestSkin(int index) {
    if (Node* nest = node().find("Nest")) nest->get<Image>().setPicture(fmt::format("Nest/{}", index));
}

void ComposeItem::showIncome(const BigInt& amount) {
    constexpr float popSeconds = 0.2f;
    if (!incomeText_) return;
    SoundManager::Manage().playEffect(SoundName::Income);
    incomeText_->setText("+" + MyTools::GetUnitText(amount, 4));
    // During a merge the icon's scale belongs to merging(), so the pop is skipped and just the
    // text rises.
    if (!composing_) {
        Node& icon = cardIcon_->node();
        Tween::killAll(icon);
        icon.setLocalScale(0);
        Tween::scale(icon, 1, popSeconds).ease(Ease::OutBack);
    }
    rising_.stop();
    rising_ = run(riseIncome());
}

Routine ComposeItem::riseIncome() {
    constexpr float riseSeconds = 0.3f;
    constexpr float riseHeight = 150;
    Node& label = incomeText_->node();
    const Vec3 home = label.localPosition();
    label.setActive(true);
    float t = 0;
    while (t < riseSeconds) {
        label.setLocalPosition(home + Vec3(0, riseHeight * t / riseSeconds, 0));
        co_await nextFrame();
        t += Clock::deltaTime();
    }
    label.setLocalPosition(home);
    label.setActive(false);
}

// The card picture is set even while a box or a drag hides the card. Until the user record is
// loaded the skin cannot be looked up, so fish 3 takes the picture named 3_1.
void ComposeItem::draw() {
    if (!card_) return;
    card_->setActive(isUseing && fishId_ > 0 && !isOnBox() && !lifted_);
    if (fishId_ > 0) {
        const std::string look =
            UserData::Manage().isLoaded() ? MyGlobal::getFishSkinCardId(fishId_) : fmt::format("{}_1", fishId_);
        cardIcon_->setPicture(Res::getFishCardIcon(look));
        levelText_->setText(std::to_string(fishId_));
    }
    highlight_->setActive(relevant_);
    boxNode_->setActive(isOnBox());
    if (isOnBox()) {
        const char* picture = box_ == BoxKind::Special ? "Icon/GiftGold" : "Icon/Gift";
        // The closed box, the drop and the burst have a picture each; all three change together,
        // or the box would switch look between phases.
        for (const char* path : {"Icon", "AppearAni/Box", "OpenAni/Box"}) {
            boxNode_->child<Image>(path).setPicture(picture);
        }
    }
}
