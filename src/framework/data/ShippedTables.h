/*
 * Holds the single list that ties each shipped table's row class to its file and to the name it is
 * looked up by. The walk calls a visitor once per table and passes the row class as an explicit
 * template argument, so the visitor must have a call operator templated on it. DataManage uses it
 * to load everything, one table after the other. Most entries use the row class's own TableName
 * for both names; the rest give a separate file name or build a name in a loop.
 */
#pragma once

#include <string>
#include <string_view>

#include "framework/data/rows/DAction.h"
#include "framework/data/rows/DAdorn.h"
#include "framework/data/rows/DAdornOffset.h"
#include "framework/data/rows/DAdornSeat.h"
#include "framework/data/rows/DAniSpeed.h"
#include "framework/data/rows/DAniTiming.h"
#include "framework/data/rows/DAvatar.h"
#include "framework/data/rows/DBattle.h"
#include "framework/data/rows/DBattleBoss.h"
#include "framework/data/rows/DBehavior.h"
#include "framework/data/rows/DCountryName.h"
#include "framework/data/rows/DFestival.h"
#include "framework/data/rows/DFish.h"
#include "framework/data/rows/DFishHarpoon.h"
#include "framework/data/rows/DFishOffset.h"
#include "framework/data/rows/DFishSeat.h"
#include "framework/data/rows/DFishSkin.h"
#include "framework/data/rows/DFood.h"
#include "framework/data/rows/DFrame.h"
#include "framework/data/rows/DGift.h"
#include "framework/data/rows/DGuide.h"
#include "framework/data/rows/DHarpoonBattle.h"
#include "framework/data/rows/DHorn.h"
#include "framework/data/rows/DLive.h"
#include "framework/data/rows/DMainSpeed.h"
#include "framework/data/rows/DPartyGoods.h"
#include "framework/data/rows/DPartyReward.h"
#include "framework/data/rows/DPassCheck.h"
#include "framework/data/rows/DPopup.h"
#include "framework/data/rows/DRole.h"
#include "framework/data/rows/DScenefood.h"
#include "framework/data/rows/DSegment.h"
#include "framework/data/rows/DShop.h"
#include "framework/data/rows/DSign.h"
#include "framework/data/rows/DSkin.h"
#include "framework/data/rows/DSpecialFish.h"
#include "framework/data/rows/DStarLevel.h"
#include "framework/data/rows/DSuffix.h"
#include "framework/data/rows/DTalent.h"
#include "framework/data/rows/DTask.h"
#include "framework/data/rows/DTurntable.h"

/// Every table the game ships with, in the order in which it loads them: `visit.template operator()<Row>(file, name)`
/// for each, the file under "Data/" and the name it is kept under. Two files are named apart from their tables.
template <class Visit>
void forEachShippedTable(Visit&& visit) {
    // The word template is required because the visitor's type is itself a parameter; without it
    // the < would be read as less-than. The row class cannot be deduced from two names, so it is
    // spelled out. A new table needs its row header included above and a line here, with a name no
    // other entry uses, since DataManage refuses a second table of the same name.
    visit.template operator()<DSuffix>(DSuffix::TableName, DSuffix::TableName);
    visit.template operator()<DRole>(DRole::TableName, DRole::TableName);
    visit.template operator()<DFish>(DFish::TableName, DFish::TableName);
    visit.template operator()<DSegment>(DSegment::TableName, DSegment::TableName);
    visit.template operator()<DLive>(DLive::TableName, DLive::TableName);
    visit.template operator()<DShop>(DShop::TableName, DShop::TableName);
    visit.template operator()<DTalent>(DTalent::TableName, DTalent::TableName);
    visit.template operator()<DPopup>(DPopup::TableName, DPopup::TableName);
    visit.template operator()<DTask>(DTask::TableName, DTask::TableName);
    visit.template operator()<DFood>(DFood::TableName, DFood::TableName);
    // The file differs from the table, yet the table keeps the row class's name, so lookups that
    // give only the row class, such as getData<DSign>(id), still find it.
    visit.template operator()<DSign>("DSignIn", DSign::TableName);
    visit.template operator()<DFishOffset>(DFishOffset::TableName, DFishOffset::TableName);
    visit.template operator()<DSpecialFish>(DSpecialFish::TableName, DSpecialFish::TableName);
    visit.template operator()<DTurntable>(DTurntable::TableName, DTurntable::TableName);
    visit.template operator()<DScenefood>(DScenefood::TableName, DScenefood::TableName);
    visit.template operator()<DGuide>(DGuide::TableName, DGuide::TableName);
    visit.template operator()<DAniSpeed>(DAniSpeed::TableName, DAniSpeed::TableName);
    visit.template operator()<DBattle>(DBattle::TableName, DBattle::TableName);
    // The file is spelled with a small b in "boss", so TableName cannot stand in for it. Resource
    // names may be case-sensitive, so keep the spelling in step with the file.
    visit.template operator()<DBattleBoss>("DBattleboss", DBattleBoss::TableName);
    visit.template operator()<DSkin>(DSkin::TableName, DSkin::TableName);
    visit.template operator()<DStarLevel>(DStarLevel::TableName, DStarLevel::TableName);
    visit.template operator()<DPartyReward>(DPartyReward::TableName, DPartyReward::TableName);
    visit.template operator()<DPartyGoods>(DPartyGoods::TableName, DPartyGoods::TableName);
    visit.template operator()<DFishSeat>(DFishSeat::TableName, DFishSeat::TableName);
    visit.template operator()<DAniTiming>(DAniTiming::TableName, DAniTiming::TableName);
    visit.template operator()<DMainSpeed>(DMainSpeed::TableName, DMainSpeed::TableName);
    visit.template operator()<DAction>(DAction::TableName, DAction::TableName);
    visit.template operator()<DAvatar>(DAvatar::TableName, DAvatar::TableName);
    visit.template operator()<DBehavior>(DBehavior::TableName, DBehavior::TableName);
    visit.template operator()<DCountryName>(DCountryName::TableName, DCountryName::TableName);
    visit.template operator()<DFrame>(DFrame::TableName, DFrame::TableName);
    visit.template operator()<DHarpoonBattle>(DHarpoonBattle::TableName, DHarpoonBattle::TableName);
    visit.template operator()<DFishHarpoon>(DFishHarpoon::TableName, DFishHarpoon::TableName);
    visit.template operator()<DHorn>(DHorn::TableName, DHorn::TableName);
    visit.template operator()<DFestival>(DFestival::TableName, DFestival::TableName);
    visit.template operator()<DAdorn>(DAdorn::TableName, DAdorn::TableName);
    visit.template operator()<DAdornSeat>(DAdornSeat::TableName, DAdornSeat::TableName);
    visit.template operator()<DAdornOffset>(DAdornOffset::TableName, DAdornOffset::TableName);
    visit.template operator()<DFishSkin>(DFishSkin::TableName, DFishSkin::TableName);
    // Seasons and tracks both count from 1 and include their last number. All tracks of a season
    // come before the next season: (1, 1), (1, 2) and so on, then (2, 1). Raising either constant
    // makes the loader ask for more files, and a missing one is a Fault.
    for (int season = 1; season <= DPassCheck::Seasons; ++season) {
        for (int track = 1; track <= DPassCheck::Tracks; ++track) {
            // Owns the text for one turn of the loop only. A visitor that takes views, as the
            // loader does, must copy the name if it keeps it; DataManage does so in its map's key.
            const std::string name = DPassCheck::tableOf(season, track);
            // These tables share one row class, so the class alone does not say which is meant; a
            // lookup has to pass the name that tableOf gives for its season and track.
            visit.template operator()<DPassCheck>(name, name);
        }
    }
    // Reached only if no earlier visit threw. With the loader, a table that does not parse is
    // logged and the walk goes on, but a missing file ends it.
    visit.template operator()<DGift>(DGift::TableName, DGift::TableName);
}
