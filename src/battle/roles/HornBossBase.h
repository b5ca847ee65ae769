#pragma once

#include "battle/roles/EnemyBase.h"

/// A harpoon boss of the party harpoon match. It waits hidden where it stands until the match clock releases it,
/// then decides and swims as a party bot does, on its own behaviour row, though it keeps away from no boss. It does
/// not grow, score, shield or come back: any harpoon that touches it kills it, and its killer earns a trophy, ten
/// points a boss level and the harpoon shield. The role manager sets it up for each party match and releases it.
///
/// The model is made the first time and kept on the boss from then on. It borrows only the bot's decision loop:
/// every fish operation but the set-up and the harpoon death is the plain role's, so no bite, buff, damage or growth
/// of a bot ever reaches a boss.
class HornBossBase : public EnemyBase {
public:
    static constexpr int behaviorId = 119;
    static constexpr int meatValue = 3;

    /// Where the model hangs.
    Handle<Node> roleParent;
    /// Released by the clock.
    bool isCanMove = false;

    void fields(Fields& fields) override;

    /// The set-up of a party match: hidden, idle, not released.
    void InitRole();
    /// Released (shown where it stands) or not.
    void SetBossMove(bool isTrue);

    void InitControl(const DCountryName* record) override;
    void HarpoonsDemage(RoleControl* killer) override;

    // The plain role's operations, in place of the bot's.
    void DoPlayEatAction(Monster& monster) override;
    void TryDoPlayBattle(RoleControl& other) override;
    void DoPlayEatShoal(ShoalFood& fish) override;
    void takeDamage(int value, RoleControl* attacker) override;
    bool TryRoleToEvolution() override;
    void setPlayerSpeedUp(int maxTime, int curTime) override;
    void setPlayerInvincible(int maxTime, int curTime) override;
    void setPlayerMagnet(int maxTime, int curTime) override;
    bool TryRoleToUpgrade() override;
    bool GetIsCanBattle() override;
    void HarpoonsModelUpLevel() override;
    void HarpoonsAddFishHead(int number) override;

protected:
    void wake() override;
    void onDestroy() override;
    void fixedUpdate() override;

private:
    void makeModel();
    /// Into the role manager's list that the HUD's arrows follow, once.
    void enlist();

    bool enlisted_ = false;
};
