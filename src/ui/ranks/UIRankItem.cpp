/*
 * Draws one row from either a ladder entry or a league entry. A call finds the row's parts if that
 * has not been done, then sets the place, the name and flag, and the one figure that applies. Rows
 * are reused across tabs and places, so both sides of each choice are set on every call; a part
 * left alone would keep the look of the previous board.
 */
#include "ui/ranks/UIRankItem.h"

#include <fmt/format.h>

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/scene/Node.h"
#include "framework/data/DataManage.h"
#include "framework/data/rows/DCountryName.h"
#include "framework/data/rows/DSegment.h"
#include "framework/resources/Res.h"
#include "framework/widgets/VeyImageState.h"
#include "game/record/Entries.h"
#include "game/record/UserData.h"
#include "game/rules/MyGlobal.h"

namespace {

constexpr int millisecondsAHundredth = 10;
constexpr int millisecondsASecond = 1000;
constexpr int secondsAMinute = 60;
constexpr int minutesAnHour = 60;
/// Outlined heading letters run two dashes into one blob, so "--" is drawn plain in the outline's colour, the dashes
/// set apart by this share of the font size.
constexpr float noTimeSpacing = 0.12f;

}  // namespace

std::string UIRank::Item::survivalText(int hundredths) {
    if (hundredths <= 0) return "--";
    // Widened before the multiplication, so a large count of hundredths cannot overflow an int.
    const long long ms = static_cast<long long>(hundredths) * millisecondsAHundredth;
    const long long seconds = ms / millisecondsASecond;
    // For 12345 hundredths, ms is 123450 and seconds is 123, which gives "02:03:45".
    return fmt::format("{:02}:{:02}:{:02}", seconds / secondsAMinute % minutesAnHour, seconds % secondsAMinute,
                       ms % millisecondsASecond / millisecondsAHundredth);
}

void UIRank::Item::findParts() {
    // Sets the flag and tests its old value in one step, so the lookups below run on the first
    // call only.
    if (std::exchange(isInit_, true)) return;
    firstLight_ = &child("FirstLight");
    medal_ = &child<VeyImageState>("Medal");
    rankText_ = &child<Label>("Rank");
    country_ = &child<Image>("Country");
    playerName_ = &child<Label>("Name");
    grade_ = &child("Grade");
    gradeIcon_ = &child<VeyImageState>("Grade");
    gradeLevel_ = &child<VeyImageState>("Grade/Level");
    starNum_ = &child<Label>("Grade/StarNum");
    partyUnit_ = &child("Party");
    score_ = &child<Label>("Party/StarNum");
    survivalTime_ = &child<Label>("SurvivalTime");
    // The label's own style has to be saved before the first time is drawn: drawing "--"
    // overwrites it, and a later real time needs these values back.
    timeColor_ = survivalTime_->color();
    timeOutline_ = survivalTime_->outline();
    timeLip_ = survivalTime_->lip();
}

void UIRank::Item::SetData(int index, const RankData* rankData, bool isGrade, const UDPartyRank* partyData) {
    findParts();
    drawPlace(index);
    // The league entry wins when it is given; without one, `rankData` must not be null.
    drawWho(partyData ? partyData->playerId : rankData->playerId);
    partyUnit_->setActive(partyData != nullptr);
    grade_->setActive(!partyData && isGrade);
    survivalTime_->node().setActive(!partyData && !isGrade);
    if (partyData) {
        score_->setText(std::to_string(partyData->partyScore));
    } else if (isGrade) {
        drawGrade(rankData->grade);
    } else {
        drawSurvivalTime(rankData->survivalTime);
    }
}

void UIRank::Item::drawPlace(int index) {
    // `index` counts from 0: 0 to 2 get a medal, and 3 is the first to show a number, "4".
    const bool medalled = index < medals;
    medal_->node().setActive(medalled);
    rankText_->node().setActive(!medalled);
    firstLight_->setActive(index == 0);
    if (medalled) {
        medal_->setStateIndexNoSetNative(index);
    } else {
        rankText_->setText(std::to_string(index + 1));
    }
}

void UIRank::Item::drawWho(int playerId) {
    // The player has no row in the rivals' table, so name and flag come from the record; a
    // positive id is the key of a rival's row.
    if (playerId <= 0) {
        const UserData& user = UserData::Manage();
        playerName_->setText(user.Name());
        country_->setPicture(Res::getCountryIcon(user.Country()));
        return;
    }
    const DCountryName& rival = DataManage::row<DCountryName>(playerId);
    playerName_->setText(rival.Name);
    country_->setPicture(Res::getCountryIcon(rival.Country));
}

void UIRank::Item::drawSurvivalTime(int hundredths) {
    const bool none = hundredths <= 0;
    survivalTime_->setText(survivalText(hundredths));
    survivalTime_->setColor(none ? survivalTime_->outlineColor() : timeColor_);
    survivalTime_->setCharacterSpacing(none ? noTimeSpacing : 0);
    survivalTime_->setOutline(none ? 0 : timeOutline_);
    survivalTime_->setLip(none ? 0 : timeLip_);
}

void UIRank::Item::drawGrade(int grade) {
    // The star level is first mapped to the id of its segment row, which supplies the badge, while
    // the text shows the star level itself.
    const DSegment& segment = DataManage::row<DSegment>(MyGlobal::getSegmentLevel(grade));
    // Table numbers count from 1 and picture states from 0, so an `iconID` of 4 picks state 3.
    gradeIcon_->setStateIndexNoSetNative(segment.iconID - 1);
    gradeLevel_->setStateIndexNoSetNative(segment.Romanicon - 1);
    starNum_->setText(std::to_string(grade));
}
