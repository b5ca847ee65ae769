// Adornment rules of MyGlobal: the lists by slot, what is worn, and what a fish wears in a match.

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "framework/data/DataManage.h"
#include "framework/data/rows/DAdorn.h"
#include "framework/events/GameEvents.h"
#include "game/GameConfig.h"
#include "game/Screens.h"
#include "game/record/UserAdorn.h"
#include "game/rules/MyGlobal.h"

namespace {

// Keeps one shared list of adornment rows per slot in GameConfig, and the worn ids in the
// UserAdorn record. initAdornData has to run first, since the list, count and display readers draw
// on those lists. Putting an adornment on writes the record, updates the screen where the slot has
// a showcase, raises the slot's events and then saves. GetAdornLoad builds a match outfit from
// that same record for the player, and from a text cell for other fish.
template <class... Args>
void raise(const Event<Args...>& event, Args... args) {
    if (!event.empty()) event.raise(args...);
}

}  // namespace

// Appends without clearing, so a second run would list the rows twice. The lists hold pointers to
// the table's own rows, which therefore have to stay in place while the lists are in use.
void MyGlobal::initAdornData() {
    for (const DAdorn& row : DataManage::rows<DAdorn>()) {
        switch (row.type) {
            case AdornSlot::Headdress: GameConfig::HeaddressAdorns.push_back(&row); break;
            case AdornSlot::Pendant: GameConfig::PendantAdorns.push_back(&row); break;
            case AdornSlot::Trailing:
                Log::info("拖尾:{},{}", row.id, row.toDataId);
                GameConfig::TrailingAdorns.push_back(&row);
                break;
            case AdornSlot::Nest: GameConfig::NestAdorns.push_back(&row); break;
            case AdornSlot::Background: GameConfig::BgAdorns.push_back(&row); break;
            default: break;
        }
    }
}

// A type that matches no slot falls back to the headdress list, as it does in getUseAdornId. The
// reference is to the shared list itself, so a caller that wants another order must copy it first.
const std::vector<const DAdorn*>& MyGlobal::getAdornList(int type) {
    switch (type) {
        case AdornSlot::Pendant: return GameConfig::PendantAdorns;
        case AdornSlot::Trailing: return GameConfig::TrailingAdorns;
        case AdornSlot::Nest: return GameConfig::NestAdorns;
        case AdornSlot::Background: return GameConfig::BgAdorns;
        default: return GameConfig::HeaddressAdorns;
    }
}

int MyGlobal::getAdornDataLength(int type) {
    return static_cast<int>(getAdornList(type).size());
}

int MyGlobal::getUseAdornId(int type) {
    const UserAdorn& adorn = UserAdorn::Manage();
    switch (type) {
        case AdornSlot::Nest: return adorn.curUseNestAdornId();
        case AdornSlot::Trailing: return adorn.curUseTrailingAdornId();
        case AdornSlot::Pendant: return adorn.curUsePendantAdornId();
        case AdornSlot::Background: return adorn.curUseBgAdornId();
        default: return adorn.curUseHeaddressAdornId();
    }
}

// Unlike the getters, an unknown type does not fall back to the headdress: no id changes, though
// the record is still saved. Each case writes the record before it touches the screen or raises an
// event, so code that then asks getUseAdornId gets the new id.
void MyGlobal::setUseAdornId(int type, int adornId) {
    UserAdorn& adorn = UserAdorn::Manage();
    switch (type) {
        case AdornSlot::Headdress:
            adorn.setCurUseHeaddressAdornId(adornId);
            Screens::current().showcaseHeaddress(adornId);
            raise(GameEvents::OnChangeHeaddress, adornId);
            break;
        case AdornSlot::Pendant:
            adorn.setCurUsePendantAdornId(adornId);
            Screens::current().showcasePendant(adornId);
            raise(GameEvents::OnChangePendant, adornId);
            break;
        case AdornSlot::Trailing:
            adorn.setCurUseTrailingAdornId(adornId);
            Screens::current().showcaseTrailing(adornId);
            raise(GameEvents::OnChangeTrailing, adornId);
            break;
        case AdornSlot::Nest:
            adorn.setCurUseNestAdornId(adornId);
            raise(GameEvents::OnChangeNest, adornId);
            break;
        case AdornSlot::Background:
            adorn.setCurUseBgAdornId(adornId);
            // The background is the one slot that raises two events, the choice before the change.
            raise(GameEvents::OnChoiceGameBg, adornId);
            raise(GameEvents::OnChangeGameBg, adornId);
            break;
        default: break;
    }
    adorn.Save();
}

// If toDataId 7 is worn and the slot lists 5 (locked), 6 (unlocked) and 7, the result is 7, 6, 5.
std::vector<const DAdorn*> MyGlobal::getShowAdornList(int type) {
    const int inUse = getUseAdornId(type);
    UserAdorn& adorn = UserAdorn::Manage();
    // The worn one, then the unlocked, then the locked; within each group the slot's own order.
    const auto group = [&](const DAdorn* row) {
        // The worn id is a toDataId, while the unlock record is asked by the row's own id; the two
        // keys must not be swapped.
        if (row->toDataId == inUse) return 0;
        return adorn.getUdAdornInfo(row->id).isUnlock ? 1 : 2;
    };
    // This is a copy, so sorting leaves the shared list in its table order.
    std::vector<const DAdorn*> shown = getAdornList(type);
    std::ranges::stable_sort(shown, {}, group);
    return shown;
}

std::optional<AdornLoad> MyGlobal::GetAdornLoad(bool isPlayer, std::string_view data) {
    if (isPlayer) {
        return AdornLoad{getUseAdornId(AdornSlot::Headdress), getUseAdornId(AdornSlot::Pendant),
                         getUseAdornId(AdornSlot::Trailing)};
    }
    // A missing cell reads as empty, which means no adornments just as "0" does.
    if (trimmed(data).empty() || trimmed(data) == "0") return std::nullopt;
    // A slot that the cell doesn't name keeps the default of AdornLoad; if a slot is named twice,
    // the later entry wins.
    AdornLoad load;
    for (const std::string& entry : split(data, ';')) {
        if (trimmed(entry).empty()) continue;
        const std::vector<std::string> parts = split(entry, ':');
        // An entry reads slot:id,id. With "1:4,9" one of rows 4 and 9 is picked at random for slot
        // 1. An entry without a second part makes at() throw.
        const std::vector<std::string> ids = split(parts.at(1), ',');
        // The cell holds row ids, so the pick is turned into a toDataId to match what the player's
        // branch returns.
        const int toDataId = DataManage::row<DAdorn>(parseInt(Random::pick(ids))).toDataId;
        switch (parseInt(parts[0])) {
            case AdornSlot::Headdress: load.AdornLoadOne = toDataId; break;
            case AdornSlot::Pendant: load.AdornLoadTwo = toDataId; break;
            case AdornSlot::Trailing: load.AdornLoadThree = toDataId; break;
            default: break;
        }
    }
    return load;
}
