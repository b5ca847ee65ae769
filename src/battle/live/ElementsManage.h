#pragma once

#include <string>
#include <vector>

#include "framework/core/MBSingleton.h"

struct DLive;
class Obstacle;

/// The survival spawner: once a survival second the battle screen hands it the clock and the current survival row,
/// and it throws that row's mines, sharks and festival candy at the player's fish, a diamond cluster every fifth
/// second and a chasing boss every 45th. Rows fire in order, at most one a second; the last one repeats every 2 s
/// for the rest of the match. Everything it placed is parked at the match end, and a boss still on its way then
/// never comes.
class ElementsManage : public MBSingleton<ElementsManage> {
public:
    /// Points closer than this to an earlier mine, candy or cluster are dropped.
    static constexpr float MinSpacing = 6;
    static constexpr float LastRowRepeatSeconds = 2;
    static constexpr float RowFireMargin = 0.01f;
    static constexpr int ClusterEverySeconds = 5;
    static constexpr int BossEverySeconds = 45;
    static constexpr float BossArrivalSeconds = 2;
    static constexpr float SharkRingRadius = 30;
    static constexpr float BossNearBound = 30;
    static constexpr float BossDistance = 20;
    static constexpr int ClusterNearest = 20;
    static constexpr int ClusterFarthest = 39;
    static constexpr int RingPoints = 5;
    /// The banner kind that says a boss is coming.
    static constexpr int BossBanner = 2;
    static constexpr const char* bossTimer = "bossArrival";

    /// One step at survival time `timer` with survival row `index`, the `DLive` row id (1 is the first); true when that
    /// row fired.
    bool liveRunLogic(float timer, int index);
    void onGameOver();

    const std::vector<Handle<Obstacle>>& obstacles() const { return obstacles_; }
    const std::vector<Vec3>& obCreatePosition() const { return obCreatePosition_; }
    bool bossOnItsWay() const;

protected:
    void wake() override;

private:
    void placeRow(const DLive& row);
    void placeAhead(const std::string& cell, int kind);
    void placeSharks(const std::string& cell);
    void placeCluster();
    void startBoss();
    void bossArrives();
    Obstacle* place(int kind, Vec3 at);
    bool tooClose(Vec3 at) const;

    Handle<Node> obstaclesParent_;
    std::vector<Handle<Obstacle>> obstacles_;
    std::vector<Vec3> obCreatePosition_;
    float creatDealy_ = 0;
};
