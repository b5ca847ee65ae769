#pragma once

#include "battle/roles/RoleNameAndVolume.h"
#include "engine/core/Event.h"
#include "engine/motion/Tween.h"
#include "engine/physics/Trigger.h"
#include "engine/scene/Component.h"
#include "game/rules/RuleRecords.h"

class AnimationTrigger;
class CapsuleTrigger;
class Monster;
class PlayerBase;
class RigidBody;
class ShoalFood;
struct DBattle;
struct DCountryName;
struct DHarpoonBattle;

/// What every fighting fish of a match is: the player's, a bot or a harpoon boss. It keeps the state the rest of the
/// game reads from a role (level, score, life, experience, buffs, death), raises a notice on every change, decides
/// when a meal makes it grow and what its body does when it touches prey, meat, props and rivals. What differs
/// between the player, a bot and a boss is virtual; the versions here mostly do nothing.
///
/// A role object serves match after match: `InitControl` puts everything a match changes back to its start.
/// Meals, bites and contacts do nothing while the match is held, after its end is decided, or while the role is dead.
class RoleBase;

class RoleControl : public Component, public ContactListener {
public:
    /// The party-harpoon row of the current level; set only in that mode.
    const DHarpoonBattle* MyDHarpoonBattle = nullptr;
    /// The battle row of the current level (its id is the level).
    const DBattle* MyBattleData = nullptr;
    bool isPlayer = false;
    /// The fish the role shows; 0 and below are special fish.
    int currentRoleId = 1;
    bool isCanEvolution = true;
    bool isDeath = false;
    /// A level-up or evolution plays; no further growth starts meanwhile.
    bool isUpOrEvolution = false;
    Handle<RigidBody> RoleBody;
    /// The body; its height is the eat range.
    Handle<CapsuleTrigger> RoleCapsuleCollider;
    /// The mouth, which starts the eat animation.
    Handle<AnimationTrigger> RoleAnimationTrigger;
    /// The model shown now, one of those the role preloaded for the match.
    Handle<RoleBase> currentRole;
    // Notices for the name plates.
    Event<> OnExp;
    Event<> OnLevel;
    Event<> OnHp;
    Event<> OnDeath;
    Event<> OnCrown;
    /// Tells roles apart: bots 1 to 9; the player's role and the harpoon bosses carry theirs from the scene.
    int createId = 0;
    /// The avatar of the model the role shows.
    int curUseHeadId = 0;
    RoleNameAndVolume roleNameAndVolume;
    /// A bot's name and country; null for the player.
    const DCountryName* dCountryName = nullptr;
    /// The invincible buff, or in party-harpoon mode the shield.
    bool invincibleType = false;
    bool isSpeedUping = false;
    float defaultEatRange = 0;
    bool isOnMagnet = false;
    FishAniSpeed dAniSpeed;
    int teamNumber = 0;
    /// Survival task 24 was counted in this match.
    bool task24Staistics = false;
    /// Set on the player's own role only.
    Handle<PlayerBase> myPlayer;
    bool isHornBoss = false;
    int harpoonsAllKillNumber = 0;
    int harpoonsCurlvlKillNumber = 0;
    int harpoonsEatFishNumber = 0;
    /// A party bot's revives left.
    int reviveCount = 0;
    float moveSpeed = 1;
    /// The survival speed bonus.
    float addSpeed = 0;
    float rotatSpeed = 1;

    void fields(Fields& fields) override;

    // State. Each setter is the only writer of its value outside set-up, and raises its notice.
    int currentLevel() const { return currentLevel_; }
    /// Raises `OnLevel`, but for the carnival boss.
    void setCurrentLevel(int level);
    /// The score.
    int volume() const { return volume_; }
    /// Never below 0; raises `GameEvents::OnSomeActorVolumeChange`.
    void setVolume(int volume);
    float life() const { return life_; }
    /// The life rule: 0 at most raises `OnDeath` (a bot's score goes too); capped at the maximum but in party-harpoon
    /// mode; counts the survival task of 150 life once a match.
    void setLife(float life);
    int exp() const { return exp_; }
    /// The experience rule: in the player's first match it shows the player's eat count; otherwise never above the
    /// level's need, so surplus is lost.
    void setExp(int exp);
    int crownIndex() const { return crownIndex_; }
    /// Raises `OnCrown`.
    void setCrownIndex(int index);
    int HPcontrol() const { return HPcontrol_; }
    void setHPcontrol(int value) { HPcontrol_ = value; }
    int Atkcontrol() const { return Atkcontrol_; }
    void setAtkcontrol(int value) { Atkcontrol_ = value; }

    /// Experience for the next step: the evolution limit in the player's first match, else the level's need.
    float NedExp() const;
    /// Bite damage: the level's attack plus the bonus, doubled for the player in the first match.
    int actorActack() const;
    int originalActack() const;
    /// 100 in survival, else the level's maximum life plus the bonus.
    int getMaxBlood() const;
    int getOriginalMaxBlood() const;
    const std::string& getRoleName() const { return roleNameAndVolume.name; }
    int getRoleCountryIndex() const;
    const DBattle* GetMyBattleData() const { return MyBattleData; }
    const DHarpoonBattle* getDHarpoonBattle() const { return MyDHarpoonBattle; }
    void SetMyBattleData(int level);
    void SetMyDHarpoonBattle(int level);
    float getMoveSpeed() const { return moveSpeed; }
    float getAddSpeed() const { return addSpeed; }
    float getRotatSpeed() const { return rotatSpeed; }
    void SetMoveSpeed(float speed) { moveSpeed = speed; }
    void ShowTrailing();
    void SetAddSpeed(float speed) { addSpeed = speed; }
    /// How fast survival obstacles chase the role.
    float getLiveObSpeed() const { return moveSpeed + addSpeed - 2; }
    bool GetIsCanUpLevel() const { return isUpOrEvolution; }
    void SetIsCanUpLevel(bool value) { isUpOrEvolution = value; }
    bool GetIsCanEvolution() const { return isCanEvolution; }
    void SetIsCanEvolution(bool value) { isCanEvolution = value; }
    bool getInvincibleType() const { return invincibleType; }
    void setInvincibleType(bool value) { invincibleType = value; }

    // What differs between the player, the bots and the bosses.
    /// Per-match set-up; a null record is the player.
    virtual void InitControl(const DCountryName* record);
    /// A meal of the prey's worth.
    virtual void DoPlayEatAction(Monster& monster);
    virtual void TryDoPlayBattle(RoleControl& other);
    virtual void DoPlayEatShoal(ShoalFood& fish);
    /// `attacker` is null for damage by the arena.
    virtual void takeDamage(int value, RoleControl* attacker);
    virtual void HarpoonsDemage(RoleControl* killer);
    /// Whether the fish may evolve now; the version here changes nothing.
    virtual bool TryRoleToEvolution();
    virtual void setPlayerSpeedUp(int maxTime, int curTime);
    virtual void setPlayerInvincible(int maxTime, int curTime);
    /// The party shield: it hides in `shieldSeconds` unless closed first.
    virtual void OpenHarpoonWd(bool isOpen);
    virtual void setPlayerMagnet(int maxTime, int curTime);
    /// Whether the fish may rise a level now; the version here changes nothing.
    virtual bool TryRoleToUpgrade();
    /// 1 is the eat animation.
    virtual void OnRolePlayAni(int aniId);
    virtual bool GetIsCanBattle();
    virtual void HarpoonsModelUpLevel();
    virtual void HarpoonsAddFishHead(int number);

    void setNameAndVolume(const RoleNameAndVolume& record) { roleNameAndVolume = record; }
    /// Clears the buffs, the death and the survival task mark.
    void setPropType();
    bool isInFront(Vec3 target) const;
    /// One meal: score, life and experience, then growth when it is due.
    void OnRoleEatChange(int curExp, int curBlood);
    /// On the victim of a bite: the killer gains the victim's worth.
    void AddExpToKilledMan(RoleControl* actor);
    /// On the victim of a harpoon: the killer counts the kill and may raise its harpoon; `isHaveWD` when the victim
    /// was a harpoon boss, which also opens the killer's shield.
    void AddExpToHarpoonsForKill(RoleControl& roleControl, bool isHaveWD);
    /// -1 for a dead role or when `isShow` is false.
    void crownShowOrHide(int rank, bool isShow);
    /// Shapes the body from the animation-timing table; unchanged when the fish has no row.
    void setRoleCapsuleCollider();
    void setRoleCapsuleColliderHeight(float height);
    void OnGameFormalStart();
    void SetStartAngle();

    /// Both the match running, its end undecided and the role alive.
    bool canAct() const;
    /// The player's very first match, which grows by eat count.
    static bool isFirstMatch();
    static bool isHarpoonMode();

protected:
    static constexpr float shieldSeconds = 3;

    /// The model the role shows now, or null before it has one.
    RoleBase* shownModel() const;
    /// A level up: the next level's row, its full life and no experience yet. The growth that shows it is the role's.
    void riseOneLevel();
    /// The bounce of a growth, in place of `running`: from `steps[0]` through each later scale in turn, the last one
    /// staying, then `then`. Too few steps change nothing.
    void growthBounce(Sequence& running, const std::vector<float>& steps, std::function<void()> then = {});
    /// A harpoon level reached: the row of the level, the level-up flash and bounce in `running`, the trophies of the
    /// last level taken down and the harpoon of the new level shown.
    void harpoonLevelUp(Sequence& running);
    /// `number` trophies on the shown model's harpoon.
    void showFishHeads(int number);
    /// The shown model's harpoon of the current level, when the model has gear.
    void showLevelHarpoon();
    /// A harpoon death: the shown model's harpoons and trophies come down, until a revive puts them back.
    void hideHarpoonGear();

    void wake() override;
    void onTriggerEnter(Trigger& other) override;
    void onTriggerStay(Trigger& other) override;

private:
    /// The growth step of a meal.
    void growAfterMeal();

    int HPcontrol_ = 0;
    int Atkcontrol_ = 0;
    int crownIndex_ = -1;
    int currentLevel_ = 1;
    int volume_ = 0;
    float life_ = 0;
    int exp_ = 0;
};
