#include "framework/data/DataManage.h"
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

namespace {

template <class Row>
void load(std::string_view file = Row::TableName, std::string_view name = Row::TableName) {
    DataManage::Instance().laodDataTable<Row>("Data/" + std::string(file), name);
}

}  // namespace

void DataManage::loadShippedTables() {
    load<DSuffix>();
    load<DRole>();
    load<DFish>();
    load<DSegment>();
    load<DLive>();
    load<DShop>();
    load<DTalent>();
    load<DPopup>();
    load<DTask>();
    load<DFood>();
    load<DSign>("DSignIn");
    load<DFishOffset>();
    load<DSpecialFish>();
    load<DTurntable>();
    load<DScenefood>();
    load<DGuide>();
    load<DAniSpeed>();
    load<DBattle>();
    load<DBattleBoss>("DBattleboss");
    load<DSkin>();
    load<DStarLevel>();
    load<DPartyReward>();
    load<DPartyGoods>();
    load<DFishSeat>();
    load<DAniTiming>();
    load<DMainSpeed>();
    load<DAction>();
    load<DAvatar>();
    load<DBehavior>();
    load<DCountryName>();
    load<DFrame>();
    load<DHarpoonBattle>();
    load<DFishHarpoon>();
    load<DHorn>();
    load<DFestival>();
    load<DAdorn>();
    load<DAdornSeat>();
    load<DAdornOffset>();
    load<DFishSkin>();
    for (int season = 1; season <= DPassCheck::Seasons; ++season) {
        for (int track = 1; track <= DPassCheck::Tracks; ++track) {
            const std::string name = DPassCheck::tableOf(season, track);
            load<DPassCheck>(name, name);
        }
    }
    load<DGift>();
}
