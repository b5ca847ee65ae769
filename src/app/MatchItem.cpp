/*
 * Fills one card of the opponent screen, either with the player's own rank, name and picture or
 * with a rival drawn around the player's segment. A given name row makes the card a rival's: it is
 * filled while hidden, and a waiting icon turns until a timed routine uncovers it. Without a row
 * the player's card shows at once. The flag isTurn links the two halves, as the routine clears it
 * and the frame update turns the icon only while it is set.
 */
#include "app/MatchItem.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "framework/data/DataManage.h"
#include "framework/data/rows/DCountryName.h"
#include "framework/data/rows/DSegment.h"
#include "framework/resources/Res.h"
#include "framework/widgets/VeyImageState.h"
#include "game/record/UserData.h"

REGISTER_COMPONENT(MatchItem);

namespace {

constexpr int firstSegment = 1;
}  // namespace

// Clamps a draw to the rows that exist, 1 to segments. With 20 segments, a draw of -1 gives 1, 7
// stays 7 and 23 gives 20.
int MatchItem::rivalSegment(int drawn, int segments) {
    if (drawn < firstSegment + 1) return firstSegment;
    if (drawn >= segments) return segments;
    return drawn;
}

// Row 1 gets the first portrait, and row portraitCount + 1 gets it again. Adding the count before
// the second remainder keeps the offset from going negative for a row below 1, as C++ remainders
// take the sign of the dividend.
int MatchItem::rivalPortrait(int nameRow) {
    // More names than portraits would share faces round again rather than go without one.
    return firstPortrait + ((nameRow - 1) % portraitCount + portraitCount) % portraitCount;
}

void MatchItem::findParts() {
    if (std::exchange(found_, true)) return;
    Node& show = node().child("Show");
    showUnit_ = Handle<Node>(&show);
    ainUnit_ = Handle<Node>(&node().child("Ani"));
    rankIcon_ = Handle<VeyImageState>(&show.child<VeyImageState>("RankIcon"));
    rankText_ = Handle<VeyImageState>(&show.child<VeyImageState>("RankIcon/LvlIcon"));
    starLvl_ = Handle<Label>(&show.child<Label>("Star/StarLvl"));
    countryIcon_ = Handle<Image>(&show.child<Image>("Country"));
    avatar_ = Handle<Image>(&show.child<Image>("Avatar/Head"));
    nameText_ = Handle<Label>(&show.child<Label>("Name"));
    waitIcon_ = Handle<Node>(&node().child("Ani/Wait"));
}

void MatchItem::initMatch(const DCountryName* row) {
    findParts();
    // A reveal still waiting from an earlier fill would otherwise uncover this one too early.
    stopRoutines();
    dCountryName = row;
    // Read anew at each fill, as it is both the centre of a rival's draw and the row of the
    // player's own card.
    playerDuan = UserData::Manage().SegmentLevel();
    if (row) {
        showUnit_->setActive(false);
        ainUnit_->setActive(true);
        const int segments = DataManage::count<DSegment>();
        // Near either end of the table the draw can fall outside it, so it is clamped before the
        // row is looked up.
        const int drawn = Random::range(playerDuan - segmentSpread, playerDuan + segmentSpread + 1);
        dSegment = &DataManage::row<DSegment>(rivalSegment(drawn, segments));
        initShow();
        isTurn = true;
        waitTime = Random::range(shortestWait, longestWait + 1);
        run(reveal());
    } else {
        isTurn = false;
        showUnit_->setActive(true);
        ainUnit_->setActive(false);
        dSegment = &DataManage::row<DSegment>(playerDuan);
        initShow();
    }
}

Routine MatchItem::reveal() {
    int waited = 0;
    // Counts whole seconds: a waitTime of 3 takes three waits of one second.
    while (waited < waitTime) {
        co_await waitSeconds(1);
        ++waited;
    }
    showUnit_->setActive(true);
    ainUnit_->setActive(false);
    isTurn = false;
}

void MatchItem::initShow() {
    rankIcon_->setStateIndexNoSetNative(dSegment->iconID - 1);
    if (dSegment->Romanicon != 0) rankText_->setStateIndexNoSetNative(dSegment->Romanicon - 1);
    const UserData& user = UserData::Manage();
    if (dCountryName) {
        // A star value of 0 in the row shows the placeholder text instead of a number.
        starLvl_->setText(dSegment->star == 0 ? unsetStars : std::to_string(dSegment->star));
        avatar_->setPicture(Res::getHeadInfoIcon(rivalPortrait(dCountryName->id), true));
        countryIcon_->setPicture(Res::getCountryIcon(dCountryName->Country));
        nameText_->setText(dCountryName->Name);
    } else {
        starLvl_->setText(std::to_string(user.StarLevel()));
        avatar_->setPicture(Res::getHeadInfoIcon(user.curHeadInfoIcon()));
        countryIcon_->setPicture(Res::getCountryIcon(user.Country()));
        nameText_->setText(std::string(user.Name()));
    }
}

void MatchItem::update() {
    // The handle is empty until the first fill has bound the parts.
    if (!isTurn || !waitIcon_) return;
    // Clockwise as the player looks at the screen: a negative turn about the axis towards the viewer.
    const Quat step = glm::angleAxis(glm::radians(-spinDegrees), Vec3(0, 0, 1));
    waitIcon_->setLocalRotation(step * waitIcon_->localRotation());
}
