#pragma once

#include <string>
#include <vector>

#include "framework/core/MBSingleton.h"

class EnemyBase;
class HornBossBase;
class PlayerBase;
class RoleBase;
class RoleControl;
struct DCountryName;

/// The roles of a match: it finds the fighting fish under "GameScenes" (the player's, the bots', the harpoon bosses')
/// once, when it is made, and sets them up for each match; it picks each bot's behaviour and fish, keeps the list the
/// ranking sorts, counts bot deaths and decides the early end, opens the result when the player's match ends, drops
/// meat and props, answers the bots' neighbour queries and clears the arena when the match is over.
///
/// Every ending goes through `decideEnding`: the first sets `GameConfig::OnGameOver` and opens its result; any later
/// one in the same match does nothing.
class RoleManage : public MBSingleton<RoleManage> {
public:
    static constexpr const char* obPath = "Obstacles/Obstacles_{0:d}";
    static constexpr float resultDelay = 1.5f;
    /// Seconds into a battle within which killing every bot ends it early, before the time added.
    static constexpr int earlyEndSeconds = 85;

    /// Prop ids of the drop schedule.
    enum PropId { SpeedUpProp = 1, StarProp = 2, MagnetProp = 3, ClockProp = 4, GemFishProp = 5, FestivalProp = 9 };

    std::vector<Vec3> birthPoints;
    Handle<Node> enemyParent;
    Handle<Node> fishParent;
    Handle<Node> obstaclesParent;
    int enenmyNumbers = 0;
    int deathEnemysCount = 0;
    /// The meat drops (their nodes; each carries the arena's `Food`).
    std::vector<Handle<Node>> allFoods;
    /// The meat chunks the bots may steer for, each once.
    std::vector<Handle<Node>> allMeats;
    /// The props this manager dropped (their nodes; each carries the arena's `Obstacle`).
    std::vector<Handle<Node>> obstacles;
    Handle<Node> gameBoss;
    Handle<Node> diamondFish;
    /// Battles left that surely get a roaming boss.
    int inevitableBoss = 3;
    /// This match got a guaranteed roaming boss (the bots keep away only from such a one).
    bool thisGameHaveBoss = false;
    Handle<PlayerBase> MyControlPlayer;
    std::vector<EnemyBase*> AllAiRoles;
    /// The player, then the bots, listed afresh at each set-up; sorted in place by the ranking.
    std::vector<RoleControl*> RoleControls;
    /// The harpoon bosses under "GameScenes/HornBoss", in child order. A harpoon boss adds itself to `allHornBosss`
    /// as well, for the pointers of the HUD.
    std::vector<RoleControl*> hornBossRoles;
    std::vector<HornBossBase*> allHornBosss;
    std::vector<Vec3> dropCreatePostion;

    /// Finds the roles under "GameScenes" again; creation does it once.
    void findRoles();
    /// Set-up of a match, after the prey are placed.
    void init();
    void onMove(Vec2 vec);
    void updateRolePosition();
    /// Stable: by score, highest first, then (unless `isVolume`) by life, so equal lives keep their score order.
    std::vector<RoleControl*> refreshRanking(bool isVolume);
    /// From 1; 8 when the player is not ranked.
    int getPlayerRank(bool isVolume);
    void OnRoleBeKilled(RoleControl* actor, bool isFood);
    void OnPlayerDie(bool isOver);
    void OnPlayerRevive();
    void onGamePause(bool pause);
    void OnGamePauseRecovery(int timer);
    void OnAddBattleTime();
    void CreateHornBoss(int time);
    void ShowAllRoleTrailing();
    void createFood(Vec3 position, int blood);
    void addObstacle(bool isStar);
    void addPropInSecne(int propId, Vec3 position);
    Vec3 getDropPosition();
    EnemyBase* getNearestRole(Vec3 selfPos, float distance, float _sacle) const;
    EnemyBase* getNearbyActor(int selfCreateId, Vec3 vec, float distance, float _sacle) const;
    RoleControl* GetNearbyActorForOdds(int selfCreateId, Vec3 vec, int odds, float distance, float _sacle) const;
    EnemyBase* GetNearbyActorForLevel(int selfCreateId, int lvl, int lvlLess, Vec3 vec, bool isLess, float distance,
                                      float _sacle) const;
    EnemyBase* GetNearbyActorForHp(int selfCreateId, float hp, float hpLess, Vec3 vec, float distance,
                                   float _sacle) const;
    /// The prop's node.
    Node* GetNearbyObstacle(Vec3 vec, float distance) const;
    int getBattleLiveRole() const { return enenmyNumbers - deathEnemysCount; }
    void IsGameFirstBlood();
    Node* getBossTransform() const;
    std::vector<Node*> getBossesTransform() const;
    RoleBase* GetLoadRole(const std::string& roleId, int skinId, bool isBoss, bool isPlayer);
    void CheckAllAi();
    void onGameOver();
    /// The behaviour row of bot `index` by the difficulty rules.
    int getDifficultyId(int index, const std::string& difficultys) const;
    /// A hidden avatar widget in the frame's template, or nothing when the frame has none.
    static Handle<Node> makeAvatar(int frameId, int avatarId);

    /// The one gate of every ending: true for the first of a match, which sets `GameConfig::OnGameOver`.
    static bool decideEnding();

protected:
    void wake() override;

private:
    void initPlayer();
    void initEnemy();
    /// Battle only: the first three eligible battles of a run get a roaming boss for sure, later ones about half.
    void initBoss();
    /// Makes the boss on first need and sets it patrolling the birth points.
    void createBoss();
    /// Battle only: the gem fish, made on first need, hidden until its prop comes.
    void initDiamondFish();
    void buildScaleTables();
    /// Places a prop of a kind, armed, in the obstacle list.
    void dropProp(int obType, float scale, Vec3 position);
};
