#include "ui/collection/ComposeItem.h"

#include <fmt/format.h>

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/core/Clock.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "framework/core/MyTools.h"
#include "framework/data/DataManage.h"
#include "framework/data/rows/DFish.h"
#include "framework/events/GameEvents.h"
#include "framework/resources/Res.h"
#include "game/GameConfig.h"
#include "game/record/UserData.h"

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
    boxImage_ = &base.child<Image>("Box");
    incomeText_ = &base.child<Label>("Income");
    incomeText_->node().setActive(false);
    luck_ = &base.child("Card/Luck");
    luck_->setActive(false);
    draw();
}

void ComposeItem::addFish(int fishId, int timer) {
    isUseing = true;
    fishId_ = fishId;
    box_ = BoxKind::None;
    incomeTimer = timer;
    lifted_ = false;
    draw();
}

void ComposeItem::addOrdinaryBox(int fishId) {
    addFish(fishId, 0);
    box_ = BoxKind::Ordinary;
    draw();
    opening_.stop();
    opening_ = run(openLater(GameConfig::mainBoxRewardOn ? rainBoxOpenSeconds : boxOpenSeconds));
}

Routine ComposeItem::openLater(float seconds) {
    co_await waitSeconds(seconds);
    openBox();
    GameEvents::OnPerSecondIncomeChange.raise();
}

void ComposeItem::addSpecialBox() {
    isUseing = true;
    fishId_ = 0;
    incomeTimer = 0;
    box_ = BoxKind::Special;
    draw();
}

void ComposeItem::openBox() {
    if (box_ != BoxKind::Ordinary) return;
    opening_.stop();
    box_ = BoxKind::None;
    draw();
}

void ComposeItem::clear() {
    opening_.stop();
    merging_.stop();
    composing_ = false;
    if (luck_) luck_->setActive(false);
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

void ComposeItem::showRelevant(int level) {
    relevant_ = level > 0 && showsFish() && fishId_ == level;
    draw();
}

MaybeBigInt ComposeItem::incomeCount() {
    if (!isUseing || isOnBox() || fishId_ <= 0 || composing_) return std::nullopt;
    if (++incomeTimer < limitTime) return std::nullopt;
    incomeTimer = 0;
    const DFish* row = DataManage::Instance().getData<DFish>(fishId_);
    if (!row) return std::nullopt;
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

void ComposeItem::playMerge(bool lucky) {
    merging_.stop();
    merging_ = run(merging(lucky));
}

Routine ComposeItem::merging(bool lucky) {
    constexpr float popScale = 1.2f;
    constexpr float settleSeconds = 0.2f;
    composing_ = true;
    node().moveToFront();  // Above the neighbouring nests while it pops.
    Node& icon = cardIcon_->node();
    luck_->setActive(lucky);
    for (float t = 0; t < settleSeconds; t += Clock::deltaTime()) {
        const float k = t / settleSeconds;
        icon.setLocalScale(Vec3(popScale + (1 - popScale) * k));
        luck_->setLocalScale(Vec3(k));
        co_await nextFrame();
    }
    icon.setLocalScale(Vec3(1));
    luck_->setLocalScale(Vec3(1));
    co_await waitSeconds(mergeSeconds - settleSeconds);
    luck_->setActive(false);
    composing_ = false;
}

void ComposeItem::setNestSkin(int index) {
    if (Node* nest = node().find("Nest")) nest->get<Image>().setPicture(fmt::format("Nest/{}", index));
}

void ComposeItem::showIncome(const BigInt& amount) {
    if (!incomeText_) return;
    incomeText_->setText("+" + MyTools::GetUnitText(amount, 4));
    rising_.stop();
    rising_ = run(riseIncome());
}

Routine ComposeItem::riseIncome() {
    constexpr float riseSeconds = 0.3f;
    constexpr float riseHeight = 150;
    Node& label = incomeText_->node();
    const Vec3 home = label.localPosition();
    label.setActive(true);
    for (float t = 0; t < riseSeconds; t += Clock::deltaTime()) {
        label.setLocalPosition(home + Vec3(0, riseHeight * t / riseSeconds, 0));
        co_await nextFrame();
    }
    label.setLocalPosition(home);
    label.setActive(false);
}

void ComposeItem::draw() {
    if (!card_) return;
    card_->setActive(isUseing && fishId_ > 0 && !isOnBox() && !lifted_);
    if (fishId_ > 0) {
        const int skin = UserData::Manage().isLoaded() ? UserData::Manage().getUseSkinIdForFishId(fishId_) : 1;
        cardIcon_->setPicture(Res::getFishIcon(fmt::format("{}_{}", fishId_, skin)));
        levelText_->setText(std::to_string(fishId_));
    }
    highlight_->setActive(relevant_);
    boxImage_->node().setActive(isOnBox());
    if (isOnBox()) boxImage_->setPicture(box_ == BoxKind::Special ? "Icon/GiftGold" : "Icon/Gift");
}
