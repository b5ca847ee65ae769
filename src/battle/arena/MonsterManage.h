#pragma once

#include <vector>

#include "framework/core/MBSingleton.h"
#include "framework/data/rows/DScenefood.h"

class Monster;

/// The prey of a survival or battle arena: it places the starting prey of the mode's scene-food row, moves them all
/// every physics step, tops them up on a timer and parks them all when the match is over. Party arenas have none.
///
/// A prey swallowed during the step leaves the list only after it was walked, so the walk never skips a fish and the
/// list keeps its creation order.
class MonsterManage : public MBSingleton<MonsterManage> {
public:
    /// The refill period before the table is read.
    static constexpr float DefaultRefreshTime = 10;
    /// Bots look for prey only while more than this many swim.
    static constexpr int FewestForBots = 9;
    static constexpr float BotSight = 10;
    static constexpr int TalentRefill = 7;

    /// Match start, with the scene's shared spawn points (shuffled in place by every prey set up).
    void initMonsters(std::vector<Vec3>& points);
    /// The same on the role manager's spawn points.
    void initMonsters();
    /// The first prey within sight of the asking fish, or none while 9 or fewer swim.
    Monster* getLatelyMonster(const Node& enemy) const;
    void OnMonsterKilled(Monster* monster);
    void onGameOver();
    /// Makes 10 prey of each kind and parks them, so a match need not make any.
    void PreloadMonster();
    void setUpSingleFish(int num, int fishId);

    const std::vector<Handle<Monster>>& monsters() const { return monsters_; }
    float refreshMonsterTime() const { return refreshMonsterTime_; }
    bool refreshMonsterStart() const { return refreshMonsterStart_; }

protected:
    void wake() override;
    void fixedUpdate() override;

private:
    const std::vector<MonsterAndNumber>& modeList();
    Monster& createMonsterOnce(int kind);
    void inGameCreate();
    void removeSwallowed();
    Node* monsterParent();

    Handle<Node> monsterParent_;
    std::vector<Handle<Monster>> monsters_;
    std::vector<Vec3>* birthPoints_ = nullptr;
    float refreshMonsterTime_ = DefaultRefreshTime;
    bool refreshMonsterStart_ = false;
    float refreshMonsterCount_ = 0;
    std::vector<MonsterAndNumber> liveDatas_;
    std::vector<MonsterAndNumber> battleDatas_;
    const DScenefood* dScenefood_ = nullptr;
    float refreshTime_ = 0;
    int refreshNumber_ = 0;
    bool walking_ = false;
    std::vector<Monster*> swallowedDuringWalk_;
};
