#pragma once

#include "framework/pool/PoolItem.h"

class Animator;
class ObstacleTrigger;

/// What lies or swims in the arena without fighting: mines, sharks and the survival boss, which hurt the player, and
/// the pickups that the battle clock and the survival spawner drop. Sharks chase the player within reach and swim
/// home otherwise; the survival boss chases for a while and leaves; the rest stay where they are put. What a touch
/// does to a role is the role's affair.
class Obstacle : public PoolItem {
public:
    enum Kind {
        Mine = 1,
        Shark = 2,
        SurvivalBoss = 3,
        Star = 4,
        SpeedUp = 5,
        DiamondCluster = 6,
        Clock = 7,
        Magnet = 8,
        FestivalCandy = 9
    };
    static constexpr int SharkDamage = 20;
    static constexpr int BossDamage = 50;
    static constexpr float SharkReach = 10;
    static constexpr float HomeWithin = 1;
    static constexpr float BossChaseSeconds = 15;
    static constexpr float AttackInterval = 1;

    void fields(Fields& fields) override;

    /// Arms it once its creator has placed it.
    void init();
    void setNavMeshPosition(Vec3 v) { node().setPosition(Vec3(v.x, 0, v.z)); }
    /// Starts an attack unless one runs or the last began within a second.
    bool tryDoPlayBattle(int unused = 0);
    void finishActionCallBack(int aid);
    int getObstacleType() const { return obType; }
    /// The match is over: nothing chases, and the boss's leaving can no longer come.
    void onGameOver();
    /// Parking also drops a pending leave, so that it cannot cut the next life of this object short.
    void SetActive(bool value) override;
    static bool isPickup(int kind);

    int obType = 0;
    bool isStandby = true;
    bool isAtking = false;
    Handle<Animator> _animators;
    Handle<ObstacleTrigger> _atkTrigger;

protected:
    void wake() override;
    void fixedUpdate() override;

private:
    void bossMoveLogic();
    void chase(const Node& player);
    void goHome();
    void swim(Vec3 direction);

    bool isBattle_ = false;
    double lastAttackTime_ = -1e9;
    Vec3 createPoint_{0};
};
