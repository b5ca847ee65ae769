/*
 * Makes the map that wakes the current one and, in prepareMatch, passes its points and bounds on
 * to the role manager and GameConfig. Points are read from scene nodes on first use and kept as
 * world positions, so moving a node later changes nothing. The stone flags sit in GameConfig, so
 * their alternation outlives the map object.
 */
#include "battle/arena/GameScenes.h"

#include <utility>

#include "battle/roles/RoleManage.h"
#include "engine/core/Random.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "game/GameConfig.h"
#include "game/record/UserData.h"

REGISTER_COMPONENT(GameScenes);

namespace {

constexpr int oceanMap = 1001;
constexpr int volcanoMap = 1002;
constexpr int gamesBeforeStones = 7;

}  // namespace

void GameScenes::fields(Fields& fields) {
    Component::fields(fields);
    fields("birthPointTs", birthPointTs);
    fields("createEnemyPoints", createEnemyPoints);
    fields("BoundaryLimitMinX", BoundaryLimitMinX);
    fields("BoundaryLimitMaxX", BoundaryLimitMaxX);
    fields("BoundaryLimitMinZ", BoundaryLimitMinZ);
    fields("BoundaryLimitMaxZ", BoundaryLimitMaxZ);
    fields("BgDecorate", BgDecorate);
    fields("mapId", mapId);
}

void GameScenes::wake() {
    gameScenes_ = this;
}

const std::vector<Vec3>& GameScenes::getPonit() {
    // While no parent node is linked, the read flag stays unset and a later call tries again.
    if (!pointsRead_ && birthPointTs) {
        for (Node* child : birthPointTs->children()) ponintArray_.push_back(child->position());
        pointsRead_ = true;
    }
    return ponintArray_;
}

const std::vector<Vec3>& GameScenes::getRoleCreatePoints() {
    if (!createRead_) {
        for (const Handle<Node>& point : createEnemyPoints) {
            if (point) createPoints_.push_back(point->position());
        }
        createRead_ = true;
    }
    if (!createPoints_.empty()) {
        // The swap is made in the cached list itself, so each call starts from the order the last
        // one left. A draw of 0 changes nothing.
        std::swap(createPoints_.front(), createPoints_[Random::range(0, static_cast<int>(createPoints_.size()))]);
    }
    return createPoints_;
}

void GameScenes::setStoneShowOrHide(bool /*isShow*/) {
    if (!BgDecorate) return;
    // Leaving here does not flip the map's flag, so the alternation starts only with the first
    // match after 7 finished games.
    if (UserData::Manage().playGameOverNumber() < gamesBeforeStones) {
        BgDecorate->setActive(false);
        return;
    }
    bool* flag = mapId == oceanMap     ? &GameConfig::isOceanStone
                 : mapId == volcanoMap ? &GameConfig::isVolcanoStone
                                       : nullptr;
    // A map with any other id has no flag, and its decoration keeps the state it has.
    if (!flag) return;
    BgDecorate->setActive(*flag);
    *flag = !*flag;
}

void GameScenes::prepareMatch() {
    RoleManage::Instance()->birthPoints = getPonit();
    // In survival the list in GameConfig stays as it was, and no swap is drawn.
    if (GameConfig::gameType != MatchType::Survival) GameConfig::thisGameEnemyCreatePoints = getRoleCreatePoints();
    setStoneShowOrHide(true);
    GameConfig::boundaryLimitMaxZ = BoundaryLimitMaxZ;
    GameConfig::boundaryLimitMinZ = BoundaryLimitMinZ;
    GameConfig::boundaryLimitMaxX = BoundaryLimitMaxX;
    GameConfig::boundaryLimitMinX = BoundaryLimitMinX;
}
