/*
 * Fills the flock boxes with school fish at the start and reveals them during a battle. start
 * matches each box to the plan stored under its index, spawns the fish and leaves the box visible
 * only if its plan has refresh time 0. Later events just switch on boxes that are already filled.
 * The frame rate limits both how many fish are spawned and whether a hidden box is revealed.
 */
#include "battle/arena/FishSchoolManage.h"

#include "battle/arena/ArenaRoles.h"
#include "engine/core/Random.h"
#include "engine/physics/FlockBox.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"
#include "framework/data/DataManage.h"
#include "framework/events/GameEvents.h"
#include "game/GameConfig.h"
#include "game/rules/MyGlobal.h"

REGISTER_COMPONENT(FishSchoolManage);

void FishSchoolManage::fields(Fields& fields) {
    Component::fields(fields);
    fields("FishSchoolObject", FishSchoolObject);
    fields("flockBoxes", flockBoxes);
}

void FishSchoolManage::onEnable() {
    GameEvents::OnBattleForFishSchool.subscribe(this, &FishSchoolManage::OnBattleForFishSchool);
}

void FishSchoolManage::onDisable() {
    GameEvents::OnBattleForFishSchool.unsubscribe(this);
}

std::map<int, RandomFishsData>& FishSchoolManage::plans() {
    const bool party = GameConfig::gameType == MatchType::Party;
    std::map<int, RandomFishsData>& found =
        party ? MyGlobal::partyFishSchoolDictionaries : MyGlobal::battleFishSchoolDictionaries;
    // Loaded once and kept in MyGlobal, so later calls reuse the same plans. OnBattleForFishSchool
    // reads the battle map directly and relies on start having filled it.
    if (found.empty())
        found = DataManage::row<DScenefood>(party ? MatchType::Party : MatchType::Battle).getFishSchools();
    return found;
}

bool FishSchoolManage::fastEnough() {
    return GameConfig::currentFPS > GameConfig::minFPS;
}

void FishSchoolManage::start() {
    if (GameConfig::gameType != MatchType::Battle && GameConfig::gameType != MatchType::Party) return;
    const std::map<int, RandomFishsData>& all = plans();
    // With fewer plans than boxes, no box is filled at all, not even those that have a plan.
    if (all.size() < flockBoxes.size()) return;
    for (size_t k = 0; k < flockBoxes.size(); ++k) {
        const auto plan = all.find(static_cast<int>(k));
        if (plan == all.end() || !flockBoxes[k]) continue;
        fill(*flockBoxes[k], plan->second);
    }
}

void FishSchoolManage::fill(FlockBox& box, const RandomFishsData& plan) {
    if (plan.fishsIds.empty() || plan.fishsNumbers.empty()) return;
    const int kind = Random::pick(plan.fishsIds);
    // Kinds count from 1 and the list from 0, so kind 3 takes entry 2. A kind outside the list
    // gives no agent, and the box stays empty.
    const bool known = kind >= 1 && kind <= static_cast<int>(FishSchoolObject.size());
    const Template* agent = known ? FishSchoolObject[kind - 1] : nullptr;
    const std::vector<int>& counts = plan.fishsNumbers;
    // The upper count is left out of the draw.
    const int count = counts.size() == 1 ? counts[0] : Random::range(counts.front(), counts.back());
    initPopulations(box, {{agent, count}});
    // Set after the fish are spawned: a box with another refresh time waits, already filled, for
    // its event.
    box.node().setActive(plan.fishRefreshTime == 0);
}

void FishSchoolManage::initPopulations(FlockBox& box, const std::vector<std::pair<const Template*, int>>& populations) {
    for (const auto& [agent, wanted] : populations) {
        // Ends the whole call, so populations listed after a missing agent are not spawned either.
        if (!agent) return;
        // Integer division rounds down: 15 wanted fish become 7 on a slow device. A rate exactly
        // at the minimum keeps the full number.
        const int count = GameConfig::currentFPS < GameConfig::minFPS ? wanted / 2 : wanted;
        for (int i = 0; i < count; ++i) box.spawn(*agent);
    }
}

void FishSchoolManage::fixedUpdate() {
    // School fish hold still while the match is held.
    for (const Handle<FlockBox>& box : flockBoxes) {
        if (box) box->setSteering(GameConfig::GameOngoing);
    }
}

void FishSchoolManage::OnBattleForFishSchool(int time, bool isFirst) {
    // Party boxes are never revealed by this event; they keep the state that fill gave them.
    if (GameConfig::gameType == MatchType::Party) return;
    const std::map<int, RandomFishsData>& all = MyGlobal::battleFishSchoolDictionaries;
    const Node* player = ArenaRoles::livingPlayer();
    if (isFirst && player) {
        for (const auto& [index, plan] : all) {
            if (index >= static_cast<int>(flockBoxes.size()) || !flockBoxes[index]) continue;
            FlockBox& box = *flockBoxes[index];
            if (glm::distance(box.getFlockPosition(), player->position()) > NearPlayer) continue;
            // Only the first near box in index order is considered. The search ends there even
            // when the frame rate is too low to show it.
            if (fastEnough()) box.node().setActive(true);
            return;
        }
        return;
    }
    // A first call without a living player changes nothing and must not fall through to the timed
    // reveal below.
    if (isFirst) return;
    for (const auto& [index, plan] : all) {
        if (index >= static_cast<int>(flockBoxes.size()) || !flockBoxes[index]) continue;
        // The time must match exactly, and every box planned for that moment is shown. One skipped
        // for a low frame rate is not retried here unless the same time is raised again.
        if (plan.fishRefreshTime == time && fastEnough()) flockBoxes[index]->node().setActive(true);
    }
}
