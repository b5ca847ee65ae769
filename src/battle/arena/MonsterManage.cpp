/*
 * Keeps one list of the living prey. The match start fills it from the pool, fixedUpdate steps
 * each fish and runs the refill timer, and the end of the match empties it. Monster raises its
 * kill from inside the step, so removals wait in a queue until the walk is over. A call of
 * initMonsters has to come before any refill, since it sets the table row, the spawn points and
 * the refill rule.
 */
#include "battle/arena/MonsterManage.h"

#include <algorithm>
#include <string>

#include "battle/arena/Monster.h"
#include "battle/roles/RoleManage.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "framework/data/DataManage.h"
#include "framework/events/GameEvents.h"
#include "framework/pool/ObjectPool.h"
#include "game/GameConfig.h"
#include "game/record/UserData.h"

REGISTER_COMPONENT(MonsterManage);

namespace {

constexpr int PoolKeyBase = 200;
constexpr int PreloadKinds = 7;
constexpr int PreloadPerKind = 10;

PoolItem* makeMonster(const std::string& type) {
    return &Template::require("Monster/Monster_" + type).instantiate().get<Monster>();
}

// Kind 3 gets the key 203. Preloading and spawning must build the key the same way, or a match
// would not find the preloaded fish.
std::string poolKey(int kind) {
    return std::to_string(PoolKeyBase + kind);
}

}  // namespace

void MonsterManage::wake() {
    GameEvents::OnMonsterKilled.subscribe(this, &MonsterManage::OnMonsterKilled);
    GameEvents::OnGameOver.subscribe(this, &MonsterManage::onGameOver);
}

Node* MonsterManage::monsterParent() {
    if (!monsterParent_) monsterParent_ = Scene::find("GameScenes/Monsters");
    return monsterParent_.get();
}

void MonsterManage::initMonsters() {
    initMonsters(RoleManage::Instance()->birthPoints);
}

void MonsterManage::initMonsters(std::vector<Vec3>& points) {
    if (GameConfig::gameType == MatchType::Party) return;
    dScenefood_ = &DataManage::row<DScenefood>(GameConfig::gameType);
    // Only the address is kept, so the caller's list must live as long as prey can still be
    // created from it.
    birthPoints_ = &points;

    // A cell of "12:3" means 3 prey every 12 seconds. Without a second part the number is 0, and
    // the timer then creates nothing.
    const std::vector<std::string> rule = split(dScenefood_->time, ':');
    refreshTime_ = rule.empty() ? 0 : std::stof(rule[0]);
    refreshNumber_ = rule.size() < 2 ? 0 : std::stoi(rule[1]);
    // The talent shortens the period: a value of 200 takes 2 seconds off, so 12 becomes 10.
    refreshMonsterTime_ = refreshTime_ - UserData::Manage().getTalentData(TalentRefill).talentValue / 100;
    refreshMonsterStart_ = true;
    refreshMonsterCount_ = 0;

    for (const MonsterAndNumber& entry : modeList()) {
        for (int i = 0; i < entry.number; ++i) createMonsterOnce(entry.monsterId);
    }
}

const std::vector<MonsterAndNumber>& MonsterManage::modeList() {
    // Parsed once a run; party shares the battle list.
    std::vector<MonsterAndNumber>& list = GameConfig::gameType == MatchType::Survival ? liveDatas_ : battleDatas_;
    // Until a row has been read the list is returned empty, and the next call tries again.
    if (list.empty() && dScenefood_) list = dScenefood_->getMonsters();
    return list;
}

Monster& MonsterManage::createMonsterOnce(int kind) {
    Monster& monster = ObjectPool::Instance().getObject<Monster>(makeMonster, poolKey(kind));
    monster.node().setParent(monsterParent());
    monster.node().setActive(true);
    // initMonster takes its points by non-const reference, so it needs a real list even when no
    // spawn points are set.
    static std::vector<Vec3> nowhere;
    monster.initMonster(birthPoints_ ? *birthPoints_ : nowhere);
    monsters_.push_back(monster);
    return monster;
}

void MonsterManage::fixedUpdate() {
    const float step = Clock::deltaTime();
    if (GameConfig::GameOngoing) {
        // The walk goes over a copy: a swallow raises the kill and parks the prey in the middle of it.
        walking_ = true;
        const std::vector<Handle<Monster>> walk = monsters_;
        for (const Handle<Monster>& monster : walk) {
            // Passes over fish that were parked earlier in this same walk, which are still in the
            // copy.
            if (monster && monster->node().activeSelf()) monster->OnMonsterMove(step);
        }
        // Must be cleared first: removeSwallowed goes through OnMonsterKilled, which would
        // otherwise queue each fish again instead of erasing it.
        walking_ = false;
        removeSwallowed();
    }
    // This timer does not look at GameOngoing; it counts from initMonsters until onGameOver.
    if (refreshMonsterStart_ && GameConfig::gameType != MatchType::Party) {
        refreshMonsterCount_ += step;
        if (refreshMonsterCount_ >= refreshMonsterTime_) {
            refreshMonsterCount_ = 0;
            inGameCreate();
        }
    }
}

void MonsterManage::OnMonsterKilled(Monster* monster) {
    if (walking_) {
        swallowedDuringWalk_.push_back(monster);
        return;
    }
    // A fish no longer in the list, such as one killed after the list was emptied, is simply
    // ignored.
    const auto found = std::ranges::find(monsters_, monster);
    if (found != monsters_.end()) monsters_.erase(found);
}

void MonsterManage::removeSwallowed() {
    const std::vector<Monster*> swallowed = std::move(swallowedDuringWalk_);
    // A moved-from vector may hold anything, so it is emptied explicitly before it collects the
    // next walk's kills.
    swallowedDuringWalk_.clear();
    for (Monster* monster : swallowed) OnMonsterKilled(monster);
}

void MonsterManage::inGameCreate() {
    if (!dScenefood_) return;
    // With 7 entries the draw gives 1 to 6. The result is used directly as a kind, so the table
    // must list its kinds as 1, 2, 3 and so on.
    const int kinds = static_cast<int>(modeList().size());
    // Refills never make the last listed kind: it is the one-off prize of the start.
    const auto drawKind = [kinds] { return Random::range(1, kinds); };
    const int alive = static_cast<int>(monsters_.size());
    if (GameConfig::gameType == MatchType::Survival) {
        // Survival refills a whole batch or nothing. With a limit of 40 and batches of 5, 34 alive
        // grow to 39, while 35 alive get none.
        if (alive < dScenefood_->number - refreshNumber_ && refreshNumber_ >= 1) {
            for (int i = 0; i < refreshNumber_; ++i) createMonsterOnce(drawKind());
        }
        return;
    }
    for (int i = 0; i < refreshNumber_; ++i) {
        // The count is taken anew for each fish, so a battle fills up exactly to the limit: 38 of
        // 40 with batches of 5 gives 2 more.
        if (static_cast<int>(monsters_.size()) < dScenefood_->number) createMonsterOnce(drawKind());
    }
}

Monster* MonsterManage::getLatelyMonster(const Node& enemy) const {
    if (static_cast<int>(monsters_.size()) <= FewestForBots) return nullptr;
    const Vec3 from = enemy.position();
    for (const Handle<Monster>& monster : monsters_) {
        // The first match in creation order wins, which need not be the nearest fish.
        if (monster && glm::distance(monster->node().position(), from) <= BotSight) return monster.get();
    }
    return nullptr;
}

void MonsterManage::onGameOver() {
    refreshMonsterStart_ = false;
    // Emptied before the parking, so whatever reacts to a parked fish already sees no living prey.
    const std::vector<Handle<Monster>> parked = std::move(monsters_);
    monsters_.clear();
    for (const Handle<Monster>& monster : parked) {
        if (monster) monster->SetActive(false);
    }
}

void MonsterManage::PreloadMonster() {
    // All fish are taken out before any is parked. Parking each at once would let the pool hand
    // the same one out again, leaving fewer than 10 per kind.
    std::vector<Monster*> made;
    for (int kind = 1; kind <= PreloadKinds; ++kind) {
        for (int i = 0; i < PreloadPerKind; ++i) {
            made.push_back(&ObjectPool::Instance().getObject<Monster>(makeMonster, poolKey(kind)));
        }
    }
    for (Monster* monster : made) monster->SetActive(false);
}

void MonsterManage::setUpSingleFish(int num, int fishId) {
    // Not held to the row's limit, but these fish count as alive and so hold back later refills.
    for (int i = 0; i < num; ++i) createMonsterOnce(fishId);
}
