/*
 * Hands a match's roles out to plates: rivals take enemy plates in list order, while the player is
 * set aside for the single user plate. The pool is filled at wake and again after each game over,
 * and lateUpdate then moves every enemy plate after the frame's updates.
 */
#include "battle/hud/NamePlates.h"

#include "battle/hud/NamePlateEnemy.h"
#include "battle/hud/NamePlateUser.h"
#include "battle/roles/RoleControl.h"
#include "engine/scene/Node.h"
#include "framework/events/GameEvents.h"
#include "game/GameConfig.h"

REGISTER_COMPONENT(NamePlates);

void NamePlates::wake() {
    enemyRoot_ = &node().child("EnemyNamePlates");
    userPlate_ = node().findBelow<NamePlateUser>();
    // Builds the first pool, so a role announcement finds plates to bind.
    onGameOver();
    GameEvents::OnBoundNamePlate.subscribe(this, &NamePlates::OnBoundNamePlate);
    GameEvents::OnGameOver.subscribe(this, &NamePlates::onGameOver);
}

void NamePlates::onGameOver() {
    enemyList_.clear();
    for (Node* child : enemyRoot_->children()) {
        if (NamePlateEnemy* plate = child->tryGet<NamePlateEnemy>()) enemyList_.push_back(plate);
    }
}

void NamePlates::OnBoundNamePlate(const std::vector<RoleControl*>& roles) {
    RoleControl* player = nullptr;
    size_t next = 0;
    for (RoleControl* role : roles) {
        if (!role) continue;
        if (role->isPlayer) {
            player = role;
            continue;
        }
        // The pool is used up, so it grows by one: 5 rivals with 3 plates make 2 clones.
        if (next == enemyList_.size()) {
            if (enemyList_.empty()) throw Fault("the name plates have no enemy plate to copy");
            Node& copy = enemyList_.front()->node().clone(enemyRoot_.get());
            enemyList_.push_back(&copy.get<NamePlateEnemy>());
        }
        NamePlateEnemy& plate = *enemyList_[next++];
        plate.node().setActive(true);
        plate.bindRole(role);
    }
    for (size_t i = next; i < enemyList_.size(); ++i) {
        // Unbinding as well as hiding stops a spare plate from hearing its role of the last match.
        enemyList_[i]->bindRole(nullptr);
        enemyList_[i]->node().setActive(false);
    }
    if (userPlate_) {
        // The harpoon party shows no plate over the player's own fish.
        if (GameConfig::isPartyHarpoonsModel) player = nullptr;
        // Binding a role does not switch the node on, whereas binding null switches it off; a
        // plate hidden earlier therefore needs this.
        if (player) userPlate_->node().setActive(true);
        userPlate_->bindRole(player);
    }
}

void NamePlates::lateUpdate() {
    for (NamePlateEnemy* plate : enemyList_) plate->UpdatePosition();
}
