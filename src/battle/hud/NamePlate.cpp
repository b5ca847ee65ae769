/*
 * Keeps the plate of one role in step with it: `bindRole` subscribes to the role's events, and the
 * handlers copy life, level and crown into the widgets found by `findParts`. `unbind` undoes the
 * subscriptions before another role is taken and when the plate is destroyed. Parts the template
 * lacks stay empty and are skipped.
 */
#include "battle/hud/NamePlate.h"

#include <algorithm>
#include <string>

#include "battle/roles/RoleControl.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/scene/Node.h"
#include "framework/widgets/VeyImageState.h"
#include "game/GameConfig.h"

REGISTER_COMPONENT(NamePlate);

void NamePlate::setUserAttack(int attack) {
    userAttack_ = attack;
    OnUserAttack.raise();
}

void NamePlate::wake() {
    findParts();
}

void NamePlate::findParts() {
    if (Node* crown = node().find("Crown")) crownState_ = crown->tryGet<VeyImageState>();
    if (Node* bar = node().find("Life/Bar")) lifeBar_ = bar->tryGet<Image>();
    if (Node* level = node().find("Level")) levelNum_ = level->tryGet<Label>();
    lifeBarGrid_ = node().find("Life/Grid");
    // `findParts` can run more than once, and the flag keeps the template's lines from being
    // collected twice.
    if (!gridBuilt_ && lifeBarGrid_) {
        for (Node* line : lifeBarGrid_->children()) lifeBarGridLine_.emplace_back(line);
        gridBuilt_ = true;
    }
}

void NamePlate::onDestroy() {
    unbind();
}

void NamePlate::unbind() {
    OnUserAttack.unsubscribe(this);
    if (!role_) return;
    for (EventBase* notice : {static_cast<EventBase*>(&role_->OnDeath), static_cast<EventBase*>(&role_->OnCrown),
                              static_cast<EventBase*>(&role_->OnLevel), static_cast<EventBase*>(&role_->OnHp),
                              static_cast<EventBase*>(&role_->OnExp)}) {
        notice->unsubscribe(this);
    }
}

void NamePlate::bindRole(RoleControl* role) {
    // Must come before the assignment, since `unbind` works on the role still stored in `role_`.
    unbind();
    role_ = role;
    if (!role) return;
    role->OnDeath.subscribe(this, &NamePlate::OnDeath);
    role->OnCrown.subscribe(this, &NamePlate::OnCrown);
    if (crownState_) crownState_->node().setActive(false);
    // In this mode the plate follows death and crown alone; level and life are neither subscribed
    // nor filled in.
    if (GameConfig::isPartyHarpoonsModel) return;
    role->OnLevel.subscribe(this, [this] { OnLevel(); });
    role->OnHp.subscribe(this, &NamePlate::OnHp);
    // Events report later changes, so the current values are fetched once here.
    OnLevel();
    OnHp();
}

bool NamePlate::hidesForBossMatch() const {
    return role_ && role_->isPlayer && GameConfig::isBossMode;
}

void NamePlate::OnHp() {
    if (!role_) return;
    if (hidesForBossMatch()) {
        node().setActive(false);
        return;
    }
    const int maximum = role_->getMaxBlood();
    // The cast keeps the fraction: 30 of 120 fills 0.25, where whole-number division would give 0.
    if (lifeBar_) lifeBar_->setFillAmount(maximum > 0 ? role_->life() / static_cast<float>(maximum) : 0);
    // This also brings the plate back when a role that had died regains life.
    node().setActive(role_->life() != 0);
}

void NamePlate::OnLevel() {
    if (!role_) return;
    if (hidesForBossMatch()) {
        node().setActive(false);
        return;
    }
    if (levelNum_) levelNum_->setText(std::to_string(role_->currentLevel()));
}

void NamePlate::OnCrown() {
    if (!role_ || !crownState_) return;
    const int index = role_->crownIndex();
    // A negative index means no crown, and the picture is left as it was while the node is hidden.
    if (index >= 0) crownState_->setStateIndexNoSetNative(index);  // The template sizes the crown.
    crownState_->node().setActive(index >= 0);
}

void NamePlate::OnDeath() {
    node().setActive(false);
}

// Divides the life bar into `num` equal segments with `num - 1` lines: a width of 100 and 4
// segments put them at 25, 50 and 75. For 1 or less, all lines are hidden.
void NamePlate::SetLifebarGrid(int num) {
    // Covers a call that comes before the plate has woken.
    if (!gridBuilt_) findParts();
    if (!lifeBarGrid_) return;
    const float width = lifeBarGrid_->size().x;
    // Runs over the larger of the two counts, so surplus lines are reached too: with 5 lines and 4
    // segments, three are placed and two hidden.
    const int count = std::max(num - 1, static_cast<int>(lifeBarGridLine_.size()));
    for (int i = 0; i < count; ++i) {
        if (i < num - 1) {
            if (i >= static_cast<int>(lifeBarGridLine_.size())) {
                if (lifeBarGridLine_.empty()) return;  // A grid without a pattern line draws no segments.
                // Added lines are kept and reused, so cloning happens only when a call needs more
                // than there have been so far.
                lifeBarGridLine_.emplace_back(&lifeBarGridLine_.front()->clone(lifeBarGrid_.get()));
            }
            Node& line = *lifeBarGridLine_[i];
            line.setAnchoredPosition(Vec2(width / num * (i + 1), 0));
            line.setActive(true);
        } else {
            lifeBarGridLine_[i]->setActive(false);
        }
    }
}

int NamePlate::shownSeparators() const {
    // Tests the line's own switch, so a hidden plate still reports its separators.
    return static_cast<int>(std::count_if(lifeBarGridLine_.begin(), lifeBarGridLine_.end(),
                                          [](const Handle<Node>& line) { return line && line->activeSelf(); }));
}
