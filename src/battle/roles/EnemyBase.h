#pragma once

#include <memory>
#include <vector>

#include "battle/roles/RoleControl.h"
#include "engine/motion/Tween.h"

class RoleBase;
struct DAction;
struct DBehavior;

/// A computer-controlled fish of a battle or party match. Every physics step it judges the actions of its behaviour
/// row in order and runs the first that succeeds, which only sets where it steers; then it swims forward along its
/// facing and turns towards that direction. It eats, bites, grows, takes buffs and dies by the shared rules, drops meat
/// when it dies and, in party-harpoon mode, comes back twice.
///
/// Every range test compares a squared distance with an unsquared product, and every query takes the first match in
/// list order: cheap enough for nine bots every step.
class EnemyBase : public RoleControl {
public:
    /// The fourteen kinds of action.
    enum ActionType {
        AvoidBoss = 0,
        EatMeat = 1,
        EatForLevel = 2,
        EatForHp = 3,
        AtkForLevel = 4,
        AtkForHp = 5,
        GetProp = 6,
        EscapeForHp = 7,
        EscapeForLevel = 8,
        Counterattack = 9,
        SameTeam = 10,
        AtkForRange = 11,
        EscapeForRange = 12,
        Assault = 13,
    };

    /// The model in use among the preloaded ones, from 1.
    int currentRoleIndex = 1;
    Handle<RoleBase> firstRole;
    Handle<RoleBase> secondRole;
    Handle<RoleBase> thirdRole;
    std::vector<Handle<Node>> fishParents;
    int curSkinId = 0;
    Sequence changeScaleSequence;
    Sequence changeScaleHornSequence;
    float InvincibleTime = 0;
    float SpeedUpTime = 0;
    float MagnetTime = 0;

    // The decision state.
    std::vector<const DAction*> _myDActions;
    const DBehavior* _behavior = nullptr;
    Handle<Node> _curLookBoos;
    Handle<Node> _curLookMeat;
    /// The prey's node.
    Handle<Node> _curLookMonster;
    Handle<RoleControl> _counterattackTarget;
    Handle<RoleControl> _curLookRoleToLevel;
    Handle<RoleControl> _curLookRoleToHp;
    Handle<Node> _curLookProp;
    Handle<RoleControl> _curLookBigEnemy;
    bool _isHaveCounterattack = false;
    int _counterattackDuration = 0;
    Handle<RoleControl> _sameTeamRole;
    bool isNearWall = false;
    /// Where the bot steers; y is always 0.
    Vec3 moveDirection{0};
    Handle<RoleControl> onHarpoonEscapeRole;
    Handle<RoleControl> onHarpoonAtkRole;
    bool sprintCooling = false;
    /// A sprint runs, through its cooling too.
    bool sprintIning = false;
    /// Cancels the running sprint and cooling.
    std::shared_ptr<bool> sprintOning;
    /// A charge at the player runs.
    bool isAssaulting = false;

    void fields(Fields& fields) override;

    /// Per-match set-up: `index` is the bot's place from 1, `nId` its `DBehavior` row.
    void InitRole(int index, int roleId, int skinId, int nId, const DCountryName* _dCountryName);
    void DestroyAllRole();

    // The decision loop.
    void initActionControl();
    std::vector<const DAction*> GetDActions() const;
    void CheckIsHaveCounterattack();
    /// The bot was bitten by `attacker`.
    void CheckCounterattack(RoleControl& attacker);
    void RefreshCounterattack();
    void coolingAssault();
    /// One decision step: the first action that judges true runs; null when none did.
    const DAction* decide();
    bool judgeActionSuccess(const DAction& action);
    void RunAction(const DAction& action);
    bool JudgeRoleNearForWall() const;
    void MoveForDirection(float seconds);
    void RotatRole(Vec3 direction, float seconds);
    /// Harpoon mode: after a winner, maybe a sprint.
    void GotoSprint(const DAction& action);
    /// Stops a running sprint or cooling and puts the battle speed back.
    void cancelSprint();
    /// The bot's size in range tests.
    float ownScale() const;

    void InitControl(const DCountryName* record) override;
    void DoPlayEatAction(Monster& monster) override;
    void TryDoPlayBattle(RoleControl& other) override;
    void DoPlayEatShoal(ShoalFood& fish) override;
    void takeDamage(int value, RoleControl* attacker) override;
    void HarpoonsDemage(RoleControl* killer) override;
    bool TryRoleToEvolution() override;
    void setPlayerSpeedUp(int maxTime, int curTime) override;
    void setPlayerInvincible(int maxTime, int curTime) override;
    void setPlayerMagnet(int maxTime, int curTime) override;
    bool TryRoleToUpgrade() override;
    bool GetIsCanBattle() override;
    void HarpoonsModelUpLevel() override;
    void HarpoonsAddFishHead(int number) override;
    void setEatRange(float add, bool buffed);
    void closeUpType();

protected:
    void fixedUpdate() override;
    void onDisable() override;
    void onFocus(bool focused) override;
    void onPause(bool paused) override;
    void onDestroy() override;

private:
    bool judge(const DAction& action);
    bool inRoleRange(const RoleControl& role) const;
    void steerToward(Vec3 target);
    void steerAway(Vec3 target);
    /// The model in use flashes as it finishes growing into the next fish.
    void playEvolutionEffect();
    void LoadRole();
    void SetRoleAnimationTrigger();
    void playChangeScaleAni();
    void OnRoleDeath();
    void stopBuffTimers();
    void refreshEffects();
    RoleBase* nextModel() const;
};
