// The weapon unlock shown on the party result: each long enough party match is one more game towards the first
// weapon that is still locked behind games.
#include <algorithm>
#include <string>

#include "engine/motion/Animation.h"
#include "engine/scene/Node.h"
#include "framework/data/DataManage.h"
#include "framework/data/rows/DHorn.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundName.h"
#include "game/GameConfig.h"
#include "game/record/UserData.h"
#include "ui/partyresult/UIPartyOver.h"

namespace {

constexpr const char* fullTimer = "hornFull";
constexpr const char* unlockClip = "unlock";

struct HornParts {
    const char* group;
    const char* mark;
    const char* animation;
};

/// The groups of the weapons in `UIPartyOver::drawnHorns`, in the same order.
constexpr HornParts hornParts[] = {
    {"HornOne", "Gauge/OneHornTs", "HornOneAni"},
    {"HornTwo", "Gauge/TwoHornTs", "HornTwoAni"},
    {"HornThree", "Gauge/ThreeHornTs", "HornThreeAni"},
};

// The position found in drawnHorns is used as the index into hornParts, so the two arrays must
// also stay equally long. Id 6 stands at position 1 and gives HornTwo. An id outside drawnHorns
// gives null, and callers must be ready for that.
const HornParts* partsOf(int hornId) {
    const auto* at = std::ranges::find(UIPartyOver::drawnHorns, hornId);
    if (at == UIPartyOver::drawnHorns.end()) return nullptr;
    return &hornParts[at - UIPartyOver::drawnHorns.begin()];
}

std::string unitPath(const std::string& rest) {
    return "Window/HornUnit/" + rest;
}

}  // namespace

// Ids are walked upwards from 1 to the row count, so the table's ids have to run without gaps. A
// row with isUnlock at 0 or below is passed over. Once a weapon's recorded games reach
// unlockNumber it no longer matches, and the next call moves on to a later id.
const DHorn* UIPartyOver::hornInUnlock() {
    UserData& user = UserData::Manage();
    const int rows = DataManage::count<DHorn>();
    for (int id = 1; id <= rows; ++id) {
        const DHorn& row = DataManage::row<DHorn>(id);
        if (row.isUnlock > 0 && user.getUDHornForId(id, row.getType).unlockNumber < row.unlockNumber) return &row;
    }
    return nullptr;
}

// Whatever an earlier result left running is stopped first, since its callbacks would move the
// mark or swap the effects in the middle of this one.
void UIPartyOver::showHornProgress() {
    helperTween_.kill();
    barTween_.kill();
    cancel(fullTimer);
    for (const HornParts& parts : hornParts) {
        node().child(unitPath(parts.group)).child<Animation>(parts.animation).stop();
    }
    const DHorn* row = hornInUnlock();
    node().child("Window/HornUnit").setActive(row != nullptr);
    node().child("Window/HornOverUnit").setActive(row == nullptr);
    if (!row) return;
    const HornParts* drawn = partsOf(row->id);
    Node* group = nullptr;
    // For a weapon without a drawing, drawn is null and equals no entry's address: all groups hide
    // and group stays null, which advanceHorn accepts.
    for (const HornParts& parts : hornParts) {
        Node& each = node().child(unitPath(parts.group));
        each.setActive(&parts == drawn);
        if (&parts == drawn) group = &each;
    }
    node().child(unitPath("HornTestTs")).setLocalPosition(Vec3(0));
    advanceHorn(*row, group);
}

// Adds this match to the weapon's games and runs the bar from empty to the new share. The record
// is written before any tween starts, so closing the window early loses no game.
void UIPartyOver::advanceHorn(const DHorn& row, Node* group) {
    UserData& user = UserData::Manage();
    const UDHorn record = user.getUDHornForId(row.id, row.getType);
    const float needed = static_cast<float>(row.unlockNumber);
    // Turns a share from 0 to 1 into a height between the two limits. With LimitValue 80, 3 of 4
    // games give 0.75 * 160 - 80 = 40.
    const auto markAt = [this](float share) { return share * 2 * LimitValue - LimitValue; };
    Node* mark = group ? &group->child(partsOf(row.id)->mark) : nullptr;
    // unlockCost acts here as the shortest playing time that counts; a match of exactly that
    // length does count.
    if (GameConfig::battleThisGameTime < row.unlockCost) {
        // Too short to count as a party game.
        if (mark) mark->setLocalPosition(Vec3(mark->localPosition().x, markAt(record.unlockNumber / needed), 0));
        return;
    }
    const int count = record.unlockNumber + 1;
    user.setUDHorn(row.id, record.isHave, record.unlockBar, count);
    if (!mark) return;  // a weapon the window draws no bar for still counts its game
    mark->setLocalPosition(Vec3(mark->localPosition().x, -LimitValue, 0));
    const float target = std::min(count / needed, 1.f);
    const bool full = count >= row.unlockNumber;
    // The callbacks run after the tweens, when the nodes may be gone, so they hold handles that
    // can be tested.
    Handle<Node> markHandle(mark);
    Handle<Node> animation(&group->child(partsOf(row.id)->animation));
    // The steps are chained: half a second for the helper's slide, half a second for the bar, and
    // then the unlock if this game was the last one needed.
    helperTween_ = Tween::localMove(node().child(unitPath("HornTestTs")), Axis::X, barHelperX, barSeconds)
                       .onComplete([this, markHandle, animation, target, full, markAt] {
                           if (!markHandle) return;
                           barTween_ = Tween::localMove(*markHandle, Axis::Y, markAt(target), barSeconds)
                                           .onComplete([this, animation, full] {
                                               if (full && animation) showFull(animation.get());
                                           });
                       });
}

// Leaves FullOverEffect on; endMatch hides both effects when the next result opens.
void UIPartyOver::showFull(Node* animation) {
    animation->get<Animation>().play(unlockClip);
    SoundManager::Manage().playEffect(SoundName::Unlock);
    node().child(unitPath("FullEffect")).setActive(true);
    after(fullTimer, fullSwapSeconds, [this] {
        node().child(unitPath("FullEffect")).setActive(false);
        node().child(unitPath("FullOverEffect")).setActive(true);
    });
}
