/*
 * Fills the pass badge from the player's record whenever ShowPassCheck is called; it does not
 * refresh itself. Season and track select a localization key, while level and experience set the
 * number and the bar. Each of the three widgets is optional and skipped when not assigned.
 */
#include "ui/lobby/ShowMainPassCheck.h"

#include <array>

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/scene/Fields.h"
#include "framework/localization/LocalizationConfig.h"
#include "game/GameConfig.h"
#include "game/record/UserData.h"

REGISTER_COMPONENT(ShowMainPassCheck);

namespace {

constexpr int seasons = 4;
constexpr int tracks = 3;
constexpr int fullLevel = 50;
// One row a season and one column a track, both counted from 1 outside. The keys follow no formula
// (season 2 runs 64, 63, 65), so a new season needs its own row and a higher `seasons`.
constexpr std::array<std::array<int, tracks>, seasons> nameKeys{{
    {17, 18, 19},
    {64, 63, 65},
    {79, 80, 81},
    {99, 100, 101},
}};

}  // namespace

// Season 2, track 1 gives "ui_battlepass_64". The range test guards the table lookup.
std::string ShowMainPassCheck::trackName(int season, int track) {
    if (season < 1 || season > seasons || track < 1 || track > tracks) return {};
    return "ui_battlepass_" + std::to_string(nameKeys[season - 1][track - 1]);
}

// From level 50 the bar is full whatever the experience; below that, the cast keeps the division
// fractional.
float ShowMainPassCheck::barFill(int level, int exp) {
    if (level >= fullLevel) return 1;
    return static_cast<float>(exp) / GameConfig::passCheckMaxExp;
}

void ShowMainPassCheck::fields(Fields& fields) {
    Component::fields(fields);
    fields("passCheckName", passCheckName);
    fields("passCheckLevelText", passCheckLevelText);
    fields("passCheckCurLvlBar", passCheckCurLvlBar);
}

void ShowMainPassCheck::ShowPassCheck() {
    UserData& user = UserData::Manage();
    const int level = user.getLevelForPasscheck(0);
    if (passCheckName) passCheckName->SetKey(trackName(user.curPassCheckSeason(), user.currentUsePassCheckId()));
    if (passCheckLevelText) passCheckLevelText->setText(std::to_string(level));
    if (passCheckCurLvlBar) passCheckCurLvlBar->setFillAmount(barFill(level, user.getExpForPasscheck()));
}
