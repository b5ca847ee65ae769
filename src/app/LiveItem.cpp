/*
 * Fills the survival record card from the player's record and the row of their segment. Each fill
 * first makes sure the parts are bound, then sets badge, numeral, stars, name and both times, so
 * calling it again refreshes the card.
 */
#include "app/LiveItem.h"

#include "engine/canvas/Label.h"
#include "engine/scene/Node.h"
#include "framework/core/MyTools.h"
#include "framework/data/DataManage.h"
#include "framework/data/rows/DSegment.h"
#include "framework/widgets/VeyImageState.h"
#include "game/record/UserData.h"

REGISTER_COMPONENT(LiveItem);

void LiveItem::findParts() {
    // The flag is set as it is tested, so the lookups below run once and later fills reuse the
    // handles.
    if (std::exchange(found_, true)) return;
    Node& bg = node().child("Bg");
    segmentIcon_ = Handle<VeyImageState>(&bg.child<VeyImageState>("LevelIcon"));
    segmentLuoma_ = Handle<VeyImageState>(&bg.child<VeyImageState>("LevelIcon/Text"));
    segmentStarLvl_ = Handle<Label>(&bg.child<Label>("StarIcon/StarLevel"));
    playerName_ = Handle<Label>(&bg.child<Label>("Name"));
    bestNumber_ = Handle<Label>(&bg.child<Label>("Best/Number"));
    thisweekNumber_ = Handle<Label>(&bg.child<Label>("ThisWeek/Number"));
}

void LiveItem::initLive() {
    findParts();
    const UserData& user = UserData::Manage();
    const DSegment& segment = DataManage::row<DSegment>(user.SegmentLevel());
    // Icon numbers in the table count from 1 and picture states from 0: iconID 3 picks state 2.
    segmentIcon_->setStateIndexNoSetNative(segment.iconID - 1);
    // A Romanicon of 0 means no numeral; it would give state -1, so the image is hidden instead.
    const bool numeral = segment.Romanicon != 0;
    segmentLuoma_->node().setActive(numeral);
    if (numeral) segmentLuoma_->setStateIndexNoSetNative(segment.Romanicon - 1);
    segmentStarLvl_->setText(std::to_string(user.StarLevel()));
    playerName_->setText(std::string(user.Name()));
    bestNumber_->setText(MyTools::getFenMiaoLi(user.historyLiveRecord()));
    thisweekNumber_->setText(MyTools::getFenMiaoLi(user.thisweekLiveRecord()));
}
