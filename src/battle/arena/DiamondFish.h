#pragma once

#include "engine/scene/Component.h"

class RoleControl;

/// The gem fish, a battle prop: it swims in from a drop point towards the player, shies away from bots and walls,
/// spins a gem on its back and breaks after a number of hits a second apart. The player's last hit pays its gems
/// into the match; a bot's breaks it for nothing.
class DiamondFish : public Component {
public:
    static constexpr float ImmuneSeconds = 1;
    static constexpr float GemSpin = 200;
    static constexpr float BotShyness = 20;

    void fields(Fields& fields) override;

    /// Stopped, hidden and with no hits left; `isCan` also ends the immunity at once.
    void init(bool isCan);
    void startMove(Vec3 pos, Vec3 rolePos);
    /// One hit by a fighting role.
    void takeDamage(RoleControl* actor);
    /// One hit; the player's last one pays.
    void takeHit(bool byPlayer);

    int curAttackedNumber() const { return curAttackedNumber_; }
    /// True while a hit has just landed: immune.
    bool isCanHit() const { return isCanHit_; }
    Vec3 moveDirection() const { return moveDirection_; }

    Handle<Node> rotateDiamondTs;
    int AttackedNumber = 3;
    float MoveSpeed = 5;
    int DiamondNumber = 10;

protected:
    void fixedUpdate() override;

private:
    void flee();
    void turnAtWalls();
    static bool nearWall(Vec3 position);

    int curAttackedNumber_ = 0;
    Vec3 moveDirection_{0};
    bool isCanMove_ = false;
    bool isCanHit_ = false;
};
