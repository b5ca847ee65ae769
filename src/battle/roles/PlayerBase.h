#pragma once

#include <array>

#include "battle/roles/RoleControl.h"
#include "engine/motion/Tween.h"

class AudioSource;
class RoleBase;
struct DBattleBoss;

/// The player's fish: it swims forward by itself, turns after the stick, shows one of up to six preloaded models,
/// bites rivals, takes damage, dies and is offered a revive, grows with a bounce of its scale, shows its buffs and, in
/// party-harpoon mode, sprints on stored energy. The role manager sets it up for each match and passes the stick on.
class PlayerBase : public RoleControl {
public:
    static constexpr float speedUpSpeed = 17;
    static constexpr float turnCooldown = 5;
    static constexpr float growthSeconds = 0.9f;
    static constexpr float deathEffectSeconds = 1.5f;

    /// The model (from 0) that the next evolution shows.
    int currentRoleIndex = 1;
    Handle<RoleBase> firstRole;
    Handle<RoleBase> secondRole;
    Handle<RoleBase> thirdRole;
    Handle<RoleBase> fourthRole;
    Handle<RoleBase> fifthRole;
    Handle<RoleBase> sixthRole;
    /// Where the models hang, from the scene.
    std::vector<Handle<Node>> fishParents;
    /// The carnival boss's row of the current level.
    const DBattleBoss* battleBoss = nullptr;
    int squidEatLvlCount = 0;
    /// Seconds of sprint left in party-harpoon mode.
    float harpoonsSprinttime = 0;
    float lastSprintTime = 0;
    Handle<AudioSource> magnetAudioSource;
    Handle<AudioSource> speedUpAudioSource;
    Handle<AudioSource> minSpeedUpAudioSource;
    bool isTrunCding = false;
    bool isOnTruning = false;
    Sequence changeScaleSequence;
    Sequence changeScaleHornSequence;
    static constexpr float minValue = 0.1f;

    void fields(Fields& fields) override;

    /// Per-match set-up with the fish the player plays.
    void InitRole(int roleId);
    /// The stick as (x, 0, y).
    void MovingInDirection(Vec3 vec);
    /// A quick turn when the stick points almost straight back; true when one started.
    bool OnPlayerTurnRound(Vec3 vec);
    /// Starts the quick-turn cool-down unless it runs.
    void cantTrun();
    /// The carnival boss's growth.
    void squidIsUplevel(int aExp);
    void onRevive();
    /// Ends the match's models, sounds and timers, and switches the role off.
    void DestroyAllRole();
    /// For effects around the player.
    Vec3 getModelScale() const;
    /// Sets `GameConfig::cameraHight` from the current row and raises `GameEvents::OnViewChange(isstart)`.
    void setMainCameraHight(bool isstart);
    /// The growth bounce through seven scales, and the end of the growth 0.9 s later.
    void playChangeScaleAni(const std::vector<float>& scales = {});
    void closeUpType();

    void OnLiveMoveSpeedUp(float speed);
    void OnPlayerSpeedUp(bool isShow, int time, bool isMin);
    void OnPlayerInvincible(bool isShow, int time, bool isMin);
    void OnPlayerMagnet(bool isShow, int time, bool isMin);
    /// A change of 0 or below adds its size to the sprint time.
    void OnEnergyChange(float timer);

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
    void OnRolePlayAni(int aniId) override;
    bool GetIsCanBattle() override;
    void HarpoonsModelUpLevel() override;
    void HarpoonsAddFishHead(int number) override;

protected:
    void wake() override;
    void fixedUpdate() override;
    void onDisable() override;

private:
    void LoadRole();
    void SetRoleAnimationTrigger();
    void OnRoleShowEffects();
    void OnSprintLogic();
    void SendDeathEvent();
    void OnRoleDeath();
    void OnPlayDeathEffOver();
    void stopBuffSounds();
    /// Stops the quick-turn cool-down, and lets the fish turn again.
    void stopTurnCooldown();
    /// The swap to the next preloaded model; without one, a plain level-up.
    void swapModel();
    RoleBase* modelAt(int index) const;
    void takeModel(RoleBase& model);
};
