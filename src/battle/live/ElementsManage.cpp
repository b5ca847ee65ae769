/*
 * Runs the survival match's schedule: UIBattle calls liveRunLogic through a hook with the match
 * time and the current row, and due rows are turned into mines, sharks and candy round the player.
 * Diamond clusters and the boss follow the clock instead of the rows. Every prop goes through
 * place, which records it so that game over can put it away. Positions of mines, candy and
 * clusters are remembered as well, to keep later ones apart.
 */
#include "battle/live/ElementsManage.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "battle/UIBattle.h"
#include "battle/arena/Obstacle.h"
#include "battle/roles/ArenaContacts.h"
#include "battle/roles/PlayerBase.h"
#include "battle/roles/RoleManage.h"
#include "engine/core/Fault.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/scene/Timer.h"
#include "framework/core/MyTools.h"
#include "framework/data/DataManage.h"
#include "framework/data/rows/DLive.h"
#include "framework/events/GameEvents.h"
#include "game/GameConfig.h"
#include "game/record/UserData.h"

REGISTER_COMPONENT(ElementsManage);

namespace {

constexpr const char* noneCell = "0";

// Random::range leaves out its upper end, hence the added one: "2:4" draws 2, 3 or 4.
struct Range {
    int low = 0;
    int high = 0;
    /// Both ends included.
    int draw() const { return Random::range(low, high + 1); }
};

/// "low:high"; a cell the designers got wrong is a Fault with the cell in it, caught by the clock's callback.
Range rangeOf(const std::string& text) {
    const std::vector<std::string> ends = split(text, ':');
    if (ends.size() != 2) throw Fault(fmt::format("survival row: \"{}\" is not a range", text));
    return {parseInt(ends[0]), parseInt(ends[1])};
}

/// "count,distance" for mines and candy, "count,duration" for sharks; both halves are there either way.
std::vector<std::string> halvesOf(const std::string& cell) {
    std::vector<std::string> halves = split(cell, ',');
    if (halves.size() != 2) throw Fault(fmt::format("survival row: \"{}\" is not two parts", cell));
    return halves;
}

PlayerBase* livingPlayer() {
    RoleManage* roles = RoleManage::Instance();
    PlayerBase* player = roles ? roles->MyControlPlayer.get() : nullptr;
    return player && !player->isDeath ? player : nullptr;
}

// A dead player still serves as the centre for placing, so clusters and the boss do not wait for a
// revival as rows do.
PlayerBase* anyPlayer() {
    RoleManage* roles = RoleManage::Instance();
    return roles ? roles->MyControlPlayer.get() : nullptr;
}

/// A point on a bound is moved `inset` units back into the arena, so nothing is placed in the wall.
Vec3 insideBounds(Vec3 at, float inset) {
    // Points beyond the wall are caught too: with a low bound of -50 and an inset of 5, both -50
    // and -70 become -45, while -49 stays.
    if (at.x <= GameConfig::boundaryLimitMinX) at.x = GameConfig::boundaryLimitMinX + inset;
    if (at.x >= GameConfig::boundaryLimitMaxX) at.x = GameConfig::boundaryLimitMaxX - inset;
    if (at.z <= GameConfig::boundaryLimitMinZ) at.z = GameConfig::boundaryLimitMinZ + inset;
    if (at.z >= GameConfig::boundaryLimitMaxZ) at.z = GameConfig::boundaryLimitMaxZ - inset;
    return at;
}

// The initializer installs the hook during static initialization; the constant exists to make that
// happen. The instance is looked up at each call, so it need not exist yet at this point.
const bool drivesTheRun = [] {
    UIBattle::liveRunLogic = [](float timer, int index) {
        return ElementsManage::Instance()->liveRunLogic(timer, index);
    };
    return true;
}();

}  // namespace

void ElementsManage::wake() {
    GameEvents::OnGameOver.subscribe(this, &ElementsManage::onGameOver);
}

// Returns true when a row before the last has been placed. A dead player holds such a row back: it
// stays due and is tried again at the next call.
bool ElementsManage::liveRunLogic(float timer, int index) {
    DataManage& data = DataManage::Instance();
    const int rows = data.getDataCount(DLive::TableName);
    // Row numbers start at 1, and an index past the end keeps using the last row.
    const DLive* row = data.getData<DLive>(std::clamp(index, 1, std::max(rows, 1)));
    if (!row) return false;
    bool fired = false;
    // The last row has no successor, so it repeats on an interval measured from its previous
    // placing and does not report itself as fired.
    if (index >= rows && timer > 0) {
        if (timer - creatDealy_ >= LastRowRepeatSeconds && livingPlayer()) {
            placeRow(*row);
            creatDealy_ = timer;
        }
    } else if (timer > 0 && timer - row->time >= RowFireMargin && livingPlayer()) {
        placeRow(*row);
        fired = true;
    }
    const int seconds = static_cast<int>(timer);
    // Works on the whole second with no memory of the last call, so two calls within one second
    // both pass the test.
    if (seconds % ClusterEverySeconds == 0) placeCluster();
    if (seconds % BossEverySeconds == 0) startBoss();
    // Raised at every call while this row is current, not just when it fires.
    if (row->speedUp > 0) GameEvents::OnLiveMoveSpeedUp.raise(row->speedUp);
    return fired;
}

void ElementsManage::placeRow(const DLive& row) {
    if (row.obstacle != noneCell) placeAhead(row.obstacle, Obstacle::Mine);
    if (row.shark != noneCell) placeSharks(row.shark);
    const bool candyUnlocked = UserData::Manage().curremtMaxRoleId() >= GameConfig::passCheckUnlockLevel;
    if (GameConfig::IsHaveFestival && candyUnlocked && row.festivalCandy != noneCell)
        placeAhead(row.festivalCandy, Obstacle::FestivalCandy);
}

// Draws one count and one distance for the whole cell: "2:4,10:15" may give 3 props, all asked for
// at distance 12. The count is an upper limit, because a spot too close to an earlier one is
// skipped and not drawn again.
void ElementsManage::placeAhead(const std::string& cell, int kind) {
    const std::vector<std::string> halves = halvesOf(cell);
    const int count = rangeOf(halves[0]).draw();
    const int distance = rangeOf(halves[1]).draw();
    PlayerBase* player = anyPlayer();
    if (!player) return;
    for (int i = 0; i < count; ++i) {
        const Vec3 at = MyTools::getForwordSemicirclePosition(player->node(), static_cast<float>(distance));
        if (tooClose(at)) continue;
        // Recorded only if a prop was really made, so a failed one does not block the spot.
        if (place(kind, at)) obCreatePosition_.push_back(at);
    }
}

void ElementsManage::placeSharks(const std::string& cell) {
    const int count = rangeOf(halvesOf(cell)[0]).draw();
    PlayerBase* player = anyPlayer();
    if (!player) return;
    for (int i = 0; i < count; ++i) {
        // The loop index picks the point on the ring. Sharks skip the spacing check and their
        // places are not remembered.
        const Vec3 ring = MyTools::getCirclePosition(player->node().position(), i, 1, SharkRingRadius);
        const Vec3 at = insideBounds(ring, SharkRingRadius);
        place(Obstacle::Shark, {at.x, 0, at.z});
    }
}

void ElementsManage::placeCluster() {
    PlayerBase* player = anyPlayer();
    if (!player) return;
    const int radius = Random::range(ClusterNearest, ClusterFarthest + 1);
    const Vec3 ring = MyTools::getCirclePosition(player->node().position(), Random::range(0, RingPoints), 1,
                                                 static_cast<float>(radius));
    if (tooClose(ring)) return;
    // The radius serves as the inset too, so a cluster that reached a wall ends up that many units
    // inside it.
    const Vec3 at = insideBounds(ring, static_cast<float>(radius));
    if (place(Obstacle::DiamondCluster, at)) obCreatePosition_.push_back(at);
}

void ElementsManage::startBoss() {
    if (!anyPlayer()) return;
    GameEvents::OnLiveGetAni.raise(BossBanner);
    // Drops an arrival still pending under the same name, so a new announcement restarts the wait
    // and does not bring two bosses.
    Timer::cancel(this, bossTimer);
    Timer::start(this, {.name = bossTimer, .delay = BossArrivalSeconds}, [this] { bossArrives(); });
}

void ElementsManage::bossArrives() {
    // Looked up again because the player may have moved or gone since the banner; the boss is
    // placed by where the fish is now.
    PlayerBase* player = anyPlayer();
    if (!player) return;
    const Node& fish = player->node();
    const Vec3 at = MyTools::GetLiveBossCreatePositon(fish.position(), fish.forward(), BossNearBound, BossDistance);
    place(Obstacle::SurvivalBoss, {at.x, 0, at.z});
}

bool ElementsManage::bossOnItsWay() const {
    return Timer::isPending(this, bossTimer);
}

// Gives null when no prop factory is set, it makes nothing, or what it made carries no Obstacle.
Obstacle* ElementsManage::place(int kind, Vec3 at) {
    if (!ArenaContacts::makeProp) return nullptr;
    Node* made = ArenaContacts::makeProp(kind);
    Obstacle* obstacle = made ? made->tryGet<Obstacle>() : nullptr;
    if (!obstacle) return nullptr;
    // Looked up on first need and kept; until a parent is found, props stay where the factory put
    // them.
    if (!obstaclesParent_) {
        if (RoleManage* roles = RoleManage::Instance()) obstaclesParent_ = roles->obstaclesParent;
    }
    if (obstaclesParent_) made->setParent(obstaclesParent_.get());
    made->setActive(true);
    obstacle->setNavMeshPosition(at);
    // Armed where it lies: a shark's home and the boss's first heading are read from its place.
    obstacle->init();
    obstacles_.emplace_back(obstacle);
    return obstacle;
}

bool ElementsManage::tooClose(Vec3 at) const {
    // Checks every position remembered in this match, even if its prop has since gone; a gap of
    // exactly MinSpacing is accepted.
    return std::ranges::any_of(obCreatePosition_,
                               [at](Vec3 earlier) { return glm::distance(earlier, at) < MinSpacing; });
}

void ElementsManage::onGameOver() {
    // A boss announced just before the end would otherwise arrive after the clean-up and chase the next match.
    Timer::cancel(this, bossTimer);
    // The next match counts from zero again. A value of 300 left here would hold back the
    // repeating last row until the timer had passed 300 plus the interval.
    creatDealy_ = 0;
    for (const Handle<Obstacle>& obstacle : obstacles_) {
        // The handle may be empty if its obstacle was destroyed during the match.
        if (obstacle) obstacle->SetActive(false);
    }
    obstacles_.clear();
    obCreatePosition_.clear();
}
