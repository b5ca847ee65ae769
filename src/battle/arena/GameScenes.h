#pragma once

#include <vector>

#include "engine/scene/Component.h"

/// The anchor of a match map: its spawn points for prey and drops, the rivals' start points, the arena's bounds and an
/// optional stone decoration. The map that woke last is the one the match plays on; its caches live with the map.
class GameScenes : public Component {
public:
    /// Null while no match map is loaded.
    static GameScenes* gameScenes() { return gameScenes_.get(); }

    void fields(Fields& fields) override;

    /// The world positions of the children of `birthPointTs`, read once.
    const std::vector<Vec3>& getPonit();
    /// The world positions of `createEnemyPoints`, read once; each call swaps a random one to the front.
    const std::vector<Vec3>& getRoleCreatePoints();
    /// Hidden until the player has finished 7 games; after that every other battle on each map shows it.
    void setStoneShowOrHide(bool isShow);
    /// Hands this map's points and bounds to the match: the role manager's spawn points, the rivals' start points
    /// (outside survival), the stone decoration and the `GameConfig` bounds.
    void prepareMatch();

    Handle<Node> birthPointTs;
    std::vector<Handle<Node>> createEnemyPoints;
    float BoundaryLimitMinX = -75;
    float BoundaryLimitMaxX = 75;
    float BoundaryLimitMinZ = -75;
    float BoundaryLimitMaxZ = 75;
    Handle<Node> BgDecorate;
    /// The map's id, which decides which stone switch it follows.
    int mapId = 0;

protected:
    void wake() override;

private:
    static inline Handle<GameScenes> gameScenes_;
    std::vector<Vec3> ponintArray_;
    std::vector<Vec3> createPoints_;
    bool pointsRead_ = false;
    bool createRead_ = false;
};
