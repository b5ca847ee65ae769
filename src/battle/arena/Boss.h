#pragma once

#include <vector>

#include "battle/arena/PatrolRoute.h"
#include "engine/scene/Component.h"

class Animator;
class BossTrigger;
class Monster;
class NavigationAgent;
class RoleControl;

/// The roaming boss of some battles: a big fish that patrols the spawn points, swallows the prey and school fish in
/// its way and bites any fighting role in its mouth for twice that role's attack. It has no life, keeps no score and
/// stays for the whole match; the role manager makes it once and arms it for the battles that get one.
class Boss : public Component {
public:
    static constexpr float ReachedWithin = 0.5f;
    static constexpr float BiteInterval = 1;

    void fields(Fields& fields) override;

    /// Starts a patrol of freshly shuffled spawn points (shuffled in place, as the prey do).
    void initBoss(std::vector<Vec3>& paths);
    void hideBoss();
    void finishActionCallBack(int aid);
    /// The eat animation, unless one runs.
    bool tryDoPlayEatAction(int exp = 0, int blood = 0);
    /// A bite, unless one runs or the last began within a second.
    bool tryDoPlayBattle();
    void onMonsterHit(Monster& monster);
    void onRoleHit(RoleControl& role);
    void openOrCloseNavigation(bool open);
    void resetBattleState();

    Node& mouth() const;
    bool isCanMove() const { return isCanMove_; }

    float moveSpeed = 6;
    Handle<NavigationAgent> navMeshAgent;
    Handle<Animator> _animators;
    Handle<BossTrigger> _bossTrigger;
    Handle<Node> _mouthPositions;

protected:
    void wake() override;
    void fixedUpdate() override;

private:
    PatrolRoute movePaths_;
    Vec3 freeMoveTarget_{0};
    bool isCanMove_ = false;
    bool isActtacking_ = false;
    bool isBattle_ = false;
    double lastAttackTime_ = -1e9;
};
