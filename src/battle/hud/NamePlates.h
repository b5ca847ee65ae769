#pragma once

#include <vector>

#include "engine/scene/Component.h"

class NamePlateEnemy;
class NamePlateUser;
class RoleControl;

/// The holder of a battle's plates: the player's plate and a pool of enemy plates under "EnemyNamePlates". When the
/// role manager announces a match's roles it binds one plate to each, cloning the first enemy plate when the pool is
/// short; clones stay in the pool for later matches. Plates left over are bound to nothing and hidden.
class NamePlates : public Component {
public:
    void OnBoundNamePlate(const std::vector<RoleControl*>& roles);
    const std::vector<NamePlateEnemy*>& enemyPlates() const { return enemyList_; }

protected:
    void wake() override;
    void lateUpdate() override;

private:
    /// Rebuilds the pool from the children of the enemy root.
    void onGameOver();

    Handle<Node> enemyRoot_;
    Handle<NamePlateUser> userPlate_;
    std::vector<NamePlateEnemy*> enemyList_;
};
