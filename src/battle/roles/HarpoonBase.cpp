/*
 * Builds and shows harpoon models on a fish, along two paths that share the same level slots. init
 * clears the last match's gear, makes a model for each level from the start level to 3 and hides
 * all but the start level's; showHarpoonForLevel then just switches which one is active.
 * loadAndShowHarpoons instead keeps a cache by template name and also puts its newest model in the
 * level-1 slot, which is why clearing checks the cache before it destroys a model.
 */
#include "battle/roles/HarpoonBase.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/roles/Harpoons.h"
#include "battle/roles/RoleControl.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"
#include "framework/resources/Res.h"

REGISTER_COMPONENT(HarpoonBase);

void HarpoonBase::fields(Fields& fields) {
    Component::fields(fields);
    fields("HarpoonFirst", HarpoonFirst);
    fields("HarpoonSecond", HarpoonSecond);
    fields("HarpoonThird", HarpoonThird);
    fields("FishHeadTs", FishHeadTs);
    fields("FishHeadPositions", FishHeadPositions);
}

std::string HarpoonBase::harpoonName(int harpoonsId, int level) {
    return fmt::format(HarpoonsBaseName, harpoonsId, level);
}

// Returns a reference so callers can assign the slot. Any level other than 1 or 2 gives the third
// slot, so loops must stay within 1 to topLevel.
Handle<Node>& HarpoonBase::harpoonGo(int level) {
    return level == 1 ? firstHarpoonsGo : level == 2 ? secondHarpoonsGo : thirdHarpoonsGo;
}

Handle<Harpoons>& HarpoonBase::harpoonTrigger(int level) {
    return level == 1 ? firstHarpoons : level == 2 ? secondHarpoons : thirdHarpoons;
}

Node* HarpoonBase::mount(int level) const {
    // A mount that is not set falls back to the fish's own node.
    const Handle<Node>& at = level == 1 ? HarpoonFirst : level == 2 ? HarpoonSecond : HarpoonThird;
    return at ? at.get() : &node();
}

Node* HarpoonBase::makeHarpoon(const std::string& name, Node& parent) {
    // A harpoon id without models of its own simply shows none.
    if (!Resources::exists("Templates/Harpoons/" + name + ".xml")) return nullptr;
    const Template* made = Res::getHarpoonsPrefab(name);
    if (!made) return nullptr;
    Node& harpoon = made->instantiate(&parent);
    harpoon.setLocalPosition(Vec3(0));
    return &harpoon;
}

void HarpoonBase::clearMatchGear() {
    // A model object may be set up for more than one match; the harpoons of the last stay behind no longer.
    for (int level = 1; level <= topLevel; ++level) {
        Handle<Node>& made = harpoonGo(level);
        // A showcase model sits in both the level-1 slot and the cache; destroying it here would
        // leave the cache with a dead entry.
        const bool cached =
            std::ranges::any_of(loadHarpoons, [&made](const auto& entry) { return entry.second == made; });
        if (made && !cached) made->destroy();
        made = nullptr;
        harpoonTrigger(level) = nullptr;
    }
    for (const Handle<Node>& head : FishHeads) {
        if (head) head->destroy();
    }
    FishHeads.clear();
}

void HarpoonBase::init(int startLevel, int harpoonsId, RoleControl* control) {
    myRoleControl = control;
    curHarpoonsLevel = startLevel;
    if (control && control->isHornBoss) {
        // The boss's harpoon comes with its template.
        if (HarpoonFirst && !HarpoonFirst->children().empty()) {
            firstHarpoonsGo = HarpoonFirst->children().front();
            firstHarpoons = firstHarpoonsGo->tryGet<Harpoons>();
            if (firstHarpoons) firstHarpoons->initHarpoons(control);
        }
        return;
    }
    clearMatchGear();
    // Levels below the start are not made: a start of 2 makes 2 and 3. A start of 0 is raised to 1
    // here, though then no model matches curHarpoonsLevel and all stay hidden.
    for (int level = std::max(startLevel, 1); level <= topLevel; ++level) {
        Node* harpoon = makeHarpoon(harpoonName(harpoonsId, level), *mount(level));
        if (!harpoon) continue;
        harpoonGo(level) = harpoon;
        harpoonTrigger(level) = harpoon->tryGet<Harpoons>();
        if (harpoonTrigger(level)) harpoonTrigger(level)->initHarpoons(control);
        harpoon->setActive(level == curHarpoonsLevel);
    }
    if (!FishHeadTs) return;
    for (Vec3 at : FishHeadPositions) {
        const Template* look = Res::getFishDeathHead(Random::range(1, fishHeadKinds + 1));
        if (!look) continue;
        Node& head = look->instantiate(FishHeadTs.get());
        head.setLocalPosition(at);
        head.setActive(false);
        FishHeads.emplace_back(&head);
    }
}

void HarpoonBase::showHarpoonForLevel(int lvl) {
    for (int level = 1; level <= topLevel; ++level) {
        if (Handle<Node>& harpoon = harpoonGo(level)) harpoon->setActive(level == lvl);
    }
}

void HarpoonBase::hideAllHarpoons() {
    // No slot has level 0, so the comparison fails for all three.
    showHarpoonForLevel(0);
}

void HarpoonBase::showOrHideFishHead(int number, bool isShow) {
    if (!FishHeadTs) return;
    int index = 0;
    for (Node* head : FishHeadTs->children()) {
        // With number 2 and isShow set, children 0 and 1 show and the rest hide; a number above
        // the child count shows them all.
        head->setActive(isShow && index < number);
        ++index;
    }
}

void HarpoonBase::loadAndShowHarpoons(int harpoonsId) {
    const std::string name = harpoonName(harpoonsId, 1);
    Log::info("鱼叉编号:{},名字:{}", harpoonsId, name);
    bool found = false;
    for (auto& [cachedName, harpoon] : loadHarpoons) {
        // An entry whose model is gone is skipped and does not count as found, so the model is
        // made again below and replaces it.
        if (!harpoon) continue;
        harpoon->setActive(cachedName == name);
        found = found || cachedName == name;
    }
    if (!found) {
        curShowHarpoons = harpoonsId;
        if (Node* harpoon = makeHarpoon(name, *mount(1))) {
            firstHarpoonsGo = harpoon;
            harpoon->setActive(true);
            loadHarpoons[name] = harpoon;
        }
    }
    showOrHideFishHead(0, false);
}

void HarpoonBase::onDestroy() {
    loadHarpoons.clear();
}
