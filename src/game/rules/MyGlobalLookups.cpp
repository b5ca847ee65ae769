// Lookups of MyGlobal: rows found by a key other than their id, and the readers of compound cells.

#include <fmt/format.h>

#include "engine/core/Strings.h"
#include "framework/data/Cell.h"
#include "framework/data/DataManage.h"
#include "framework/data/rows/DAdorn.h"
#include "framework/data/rows/DAdornOffset.h"
#include "framework/data/rows/DAdornSeat.h"
#include "framework/data/rows/DAniSpeed.h"
#include "framework/data/rows/DAniTiming.h"
#include "framework/data/rows/DAvatar.h"
#include "framework/data/rows/DFishHarpoon.h"
#include "framework/data/rows/DFishSkin.h"
#include "framework/data/rows/DSkin.h"
#include "framework/data/rows/DSpecialFish.h"
#include "game/record/UserData.h"
#include "game/rules/MyGlobal.h"

namespace {

// Finds table rows by keys other than their id and unpacks cells that hold several values. A
// failed search shows in the return type: a null pointer where a row is returned, 0 where an id
// is, and an empty optional for collider data. The id lookups feed other rules, as when
// getFishAniSpeed uses getDFishOffsetId to reach a special fish.
template <class Row>
int idOf(const Row* row) {
    return row ? row->id : 0;
}

Vec3 vectorOf(std::string_view text) {
    return {parseFloat(cellPiece(text, ',', 0)), parseFloat(cellPiece(text, ',', 1)),
            parseFloat(cellPiece(text, ',', 2))};
}

}  // namespace

const DAvatar* MyGlobal::GetAvatarToHeadId(int headId) {
    return DataManage::find(&DAvatar::avatarId, headId);
}

// The key is text here, not a number, and the answer is the avatarId rather than the row's id.
int MyGlobal::getHeadIdForFishSkinId(const std::string& id) {
    const DAvatar* row = DataManage::find(&DAvatar::forFishSkin, id);
    return row ? row->avatarId : 0;
}

// AddExpToFish uses this to get from a fish id of zero or below to its skin row.
int MyGlobal::getDSkinId(int id) {
    return idOf(DataManage::find(&DSkin::preId, id));
}

int MyGlobal::getDFishOffsetId(int id) {
    return idOf(DataManage::find(&DSpecialFish::preId, id));
}

const DAniTiming* MyGlobal::getDAniTiming(int fishId) {
    return DataManage::find(&DAniTiming::fishId, fishId);
}

// Takes the collider from the row's own fields, whereas the getAniTimingInfo that takes text reads
// the same three values from a cell.
std::optional<AniTimingInfo> MyGlobal::getColliderCenter(int fishId) {
    const DAniTiming* row = getDAniTiming(fishId);
    if (!row) return std::nullopt;
    return AniTimingInfo{row->getColliderCenter(), row->colliderRadius, row->colliderHeight};
}

const DFishSkin* MyGlobal::getDFishSkin(int fishId) {
    return DataManage::find(&DFishSkin::fishid, fishId);
}

// A toDataId is matched together with its slot type, so the rows are walked here instead of
// searched by one key. The first match wins.
const DAdorn* MyGlobal::GetDAdorn(int type, int adId) {
    for (const DAdorn& row : DataManage::rows<DAdorn>()) {
        if (row.type == type && row.toDataId == adId) return &row;
    }
    return nullptr;
}

int MyGlobal::getDAdornSeatId(int id) {
    return idOf(DataManage::find(&DAdornSeat::fishId, id));
}

const DFishHarpoon* MyGlobal::GetDFishHarpoon(int index) {
    return DataManage::find(&DFishHarpoon::preId, index);
}

const DAdornOffset* MyGlobal::GetDAdornOffset(int index) {
    return DataManage::find(&DAdornOffset::preId, index);
}

// Joins the fish id and the skin in use: fish 3 with skin 2 gives "3_2". The result changes when
// the player switches skin, so it should not be kept for long.
std::string MyGlobal::getFishSkinCardId(int fishid) {
    return fmt::format("{}_{}", fishid, UserData::Manage().getUseSkinIdForFishId(fishid));
}

std::string MyGlobal::getFishSkinIconId(int fishid) {
    return getFishSkinCardId(fishid);
}

// Levels outside 2 to 9 get the text of level 1. The reference points into the row passed in and
// is valid only as long as that row.
const std::string& MyGlobal::getAniTimingInfo(const DAniTiming& dAniTiming, int lvl) {
    switch (lvl) {
        case 2: return dAniTiming.levelInfo_2;
        case 3: return dAniTiming.levelInfo_3;
        case 4: return dAniTiming.levelInfo_4;
        case 5: return dAniTiming.levelInfo_5;
        case 6: return dAniTiming.levelInfo_6;
        case 7: return dAniTiming.levelInfo_7;
        case 8: return dAniTiming.levelInfo_8;
        case 9: return dAniTiming.levelInfo_9;
        default: return dAniTiming.levelInfo_1;
    }
}

// The cell reads centre:radius:height, with the centre's parts separated by commas. "0,1,0:0.5:2"
// gives centre (0, 1, 0), radius 0.5 and height 2.
AniTimingInfo MyGlobal::getAniTimingInfo(std::string_view info) {
    return {vectorOf(cellPiece(info, ':', 0)), parseFloat(cellPiece(info, ':', 1)),
            parseFloat(cellPiece(info, ':', 2))};
}

FishAniSpeed MyGlobal::getFishAniSpeed(int id) {
    // Ids of zero or below are special fish, found through preId. The cast gives both branches the
    // same type, so the reference binds to the table's row and one return serves both.
    const DAniSpeed& row = id > 0 ? DataManage::row<DAniSpeed>(id)
                                  : static_cast<const DAniSpeed&>(DataManage::row<DSpecialFish>(getDFishOffsetId(id)));
    return {row.turnDelay, row.RunSpeed, row.AtkSpeed, row.WrestleSpeed, row.TurnSpeed};
}

// "3:2:5#6" gives the numbers 3 and 2 and the skins 5 and 6. Pieces after the third are ignored.
std::optional<FishSkinInfo> MyGlobal::getFishSkinInfo(std::string_view str) {
    const std::vector<std::string> parts = split(str, ':');
    // All three pieces are read below, so a shorter text, an empty one included, yields no info.
    if (parts.size() < 3) return std::nullopt;
    FishSkinInfo info{parseInt(parts[0]), parseInt(parts[1]), {}};
    for (const std::string& skin : split(parts[2], '#')) info.skins.push_back(parseInt(skin));
    return info;
}
