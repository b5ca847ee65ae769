/*
 * Turns three track cards around three seats and makes the chosen track current. show() ends any
 * running turn, dresses the cards for the season and seats them from the record.
 * OnChangePassCheck() animates a turn, and endTurn() then updates the seat indexes and
 * curUiPassCheckId. isComeBack is set for as long as a turn runs and blocks another. The choice
 * stays inside the window until OnClickStart() writes it to the record.
 */
#include "ui/offers/UIPassCheckChange.h"

#include <string>

#include <fmt/format.h>

#include "engine/canvas/Image.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "framework/data/rows/DPassCheck.h"
#include "framework/events/GameEvents.h"
#include "framework/localization/LocalizationConfig.h"
#include "framework/resources/Res.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundName.h"
#include "framework/widgets/VeyImageState.h"
#include "framework/windows/WindowManage.h"
#include "game/GameConfig.h"
#include "game/record/UserData.h"
#include "game/rules/MyGlobal.h"
#include "ui/offers/Grid.h"
#include "ui/offers/PassCheckSlidingArea.h"
#include "ui/offers/UIBuyAllPass.h"

REGISTER_COMPONENT(UIPassCheckChange);

namespace {
constexpr const char* cardsPath = "Window/Scroll View/Content/";
constexpr const char* startButton = "Window/StartBtn";
constexpr std::array<const char*, DPassCheck::Seasons> seasonTitles{"ui_battlepass_21", "ui_battlepass_96",
                                                                    "ui_battlepass_77", "ui_battlepass_98"};
constexpr std::array<const char*, 3> backgroundLists{"Window/passCheckBg1", "Window/passCheckBg2",
                                                     "Window/passCheckBg3"};
}  // namespace

void UIPassCheckChange::fields(Fields& fields) {
    UIWindow::fields(fields);
    fields("leftValue", leftValue);
    fields("rightValue", rightValue);
    fields("narrowValue", narrowValue);
    fields("defaultValue", defaultValue);
}

void UIPassCheckChange::init() {
    UIWindow::init();
    // Array index and node name differ by one: cards_[0] is the node "1" below Content.
    for (int i = 0; i < 3; ++i) cards_[i] = &node().child<Grid>(cardsPath + std::to_string(i + 1));
    onClick("Window/closeBtn", [this] { OnClickClose(); });
    onClick("Window/GotoBuy", [this] { OnClickBuyAll(); });
    onClick(startButton, [this] { OnClickStart(); });
    GameEvents::OnChangePassCheck.subscribe(this, [this](int direction) { OnChangePassCheck(direction); });
}

Grid& UIPassCheckChange::card(int index) const {
    return *cards_[index];
}

void UIPassCheckChange::show() {
    if (!isInit()) init();
    UserData& user = UserData::Manage();
    // Runs at the first opening only, because the guide flag it tests is set here.
    if (!user.isOpenPassCheckGuide()) {
        user.setIsOpenPassCheckGuide(true);
        user.setPushPassCheckSwitch(true);
    }
    GameConfig::pushPassCheckBuy = true;
    GameEvents::OnOpenRoad.raise(false);
    // Must come before the cards are seated: a sequence left running would go on moving them, and
    // its last step would overwrite the seats given by setSeat().
    stopTurn();
    showSeasonLook(user.curPassCheckSeason());
    node().child("Window/GotoBuy").setActive(!user.isHavePaaCheckUnlock());
    setSeat(user.currentUsePassCheckId());
    openedByQueue_ = false;
    UIWindow::show();
}

// The flag is set after show() because show() clears it; in the other order a queued opening would
// be forgotten.
void UIPassCheckChange::Show(bool isPush) {
    show();
    openedByQueue_ = isPush;
}

void UIPassCheckChange::showSeasonLook(int season) {
    // Guards the index into seasonTitles; a season out of range leaves the previous look in place.
    if (season < 1 || season > DPassCheck::Seasons) return;
    node().child<LocalizationConfig>("Window/Title/Text").SetKey(seasonTitles[season - 1]);
    for (const char* list : backgroundLists) {
        const auto& pictures = node().child(list).children();
        // Season 2 leaves just the picture at index 1 active in each list.
        for (std::size_t i = 0; i < pictures.size(); ++i) pictures[i]->setActive(static_cast<int>(i) == season - 1);
    }
    node().child<VeyImageState>("Window/costCardImage").setStateIndex(season - 1);
    // Each card names its track and pictures the track's fish as this season's own offer does.
    for (int i = 0; i < 3; ++i) {
        const int track = card(i).getPassCheckId();
        card(i).node().child<LocalizationConfig>("Name").SetKey(MyGlobal::GetSeasonTrackName(season, track));
        card(i).node().child<Image>("Art").setPicture(
            Res::getFishIcon(fmt::format("{}_1", MyGlobal::GetSeasonTrackFish(season, track))));
    }
}

void UIPassCheckChange::place(Grid& grid, int seat, Vec3 position) {
    grid.node().setLocalPosition(position);
    grid.setSeatIndex(seat);
}

// Puts the cards straight onto their seats without animation. For track 3 the row is {0, 2, 1}:
// card 0 goes left, card 2 to the centre and card 1 right. A track outside 1 to 3 is treated as
// track 1.
void UIPassCheckChange::setSeat(int track) {
    // Left, centre and right for each current track: the two others keep their order around it, but track 3 puts
    // the second card on the right.
    static constexpr std::array<std::array<int, 3>, 3> seats{{{1, 0, 2}, {0, 1, 2}, {0, 2, 1}}};
    const int t = track >= 1 && track <= 3 ? track : 1;
    const auto& row = seats[t - 1];
    place(card(row[0]), Grid::leftSeat, leftValue);
    place(card(row[1]), Grid::centreSeat, Vec3(0));
    place(card(row[2]), Grid::rightSeat, rightValue);
    // The mark belongs to the card of the current track, not to a seat, so it travels with that
    // card when the cards turn.
    for (int i = 0; i < 3; ++i) card(i).node().child("Useing").setActive(i == t - 1);
    curUiPassCheckId = t;
    // The centre card is the current track here, so there is nothing to start.
    node().child(startButton).setActive(false);
}

// Returns null when no card holds the seat, which callers must check.
Grid* UIPassCheckChange::onSeat(int seat) const {
    for (const Handle<Grid>& grid : cards_)
        if (grid && grid->getCurrentIndex() == seat) return grid.get();
    return nullptr;
}

void UIPassCheckChange::OnChangePassCheck(int direction) {
    if (isComeBack || !IsShow()) return;
    Grid* centre = onSeat(Grid::centreSeat);
    Grid* left = onSeat(Grid::leftSeat);
    Grid* right = onSeat(Grid::rightSeat);
    // Both this check and the direction check come before isComeBack is set; leaving after that
    // point would block all later swipes until stopTurn() runs.
    if (!centre || !left || !right) return;
    if (direction != PassCheckSlidingArea::swipeLeft && direction != PassCheckSlidingArea::swipeRight) return;
    node().child(startButton).setActive(false);
    isComeBack = true;
    SoundManager::Manage().playEffect(SoundName::TrackTurn);
    const bool toLeft = direction == PassCheckSlidingArea::swipeLeft;
    // Going left, the centre card leaves left, the right one comes in, and the left one flips round to the right.
    Grid& incoming = toLeft ? *right : *left;
    Grid& flipping = toLeft ? *left : *right;
    const Vec3 leaveTo = toLeft ? leftValue : rightValue;
    const Vec3 flipTo = toLeft ? rightValue : leftValue;
    Node& flipNode = flipping.node();
    // The moves last 0.5 s and the flip takes 0.25 s to shrink plus 0.25 s to grow, so all the
    // joined parts finish together before endTurn() runs. The flipping card changes sides at scale
    // 0, so it is never seen crossing the others.
    leftSequence = Sequence(this)
                       .append(Tween::localMove(centre->node(), leaveTo, moveSeconds))
                       .join(Tween::scale(centre->node(), narrowValue, moveSeconds))
                       .join(Tween::localMove(incoming.node(), Vec3(0), moveSeconds))
                       .join(Tween::scale(incoming.node(), defaultValue, moveSeconds))
                       .join(Sequence(this)
                                 .append(Tween::scale(flipNode, 0.0f, flipSeconds))
                                 .call([&flipNode, flipTo] { flipNode.setLocalPosition(flipTo); })
                                 .append(Tween::scale(flipNode, narrowValue, flipSeconds)))
                       .call([this, centre, left, right, direction] { endTurn(*centre, *left, *right, direction); });
}

// The parameters name the seats held before the turn. From track 1 the seats are card 1 left, card
// 0 centre and card 2 right; a left turn leaves card 0 left, card 2 centre and card 1 right, and
// card 2's track becomes the selected one.
void UIPassCheckChange::endTurn(Grid& centre, Grid& left, Grid& right, int direction) {
    if (direction == PassCheckSlidingArea::swipeLeft) {
        centre.setSeatIndex(Grid::leftSeat);
        left.setSeatIndex(Grid::rightSeat);
        right.setSeatIndex(Grid::centreSeat);
        curUiPassCheckId = right.getPassCheckId();
    } else {
        centre.setSeatIndex(Grid::rightSeat);
        left.setSeatIndex(Grid::centreSeat);
        right.setSeatIndex(Grid::leftSeat);
        curUiPassCheckId = left.getPassCheckId();
    }
    isComeBack = false;
    // Offered only when the centred track differs from the one already in use.
    node().child(startButton).setActive(curUiPassCheckId != UserData::Manage().currentUsePassCheckId());
}

void UIPassCheckChange::stopTurn() {
    leftSequence.kill();
    rightSequence.kill();
    isComeBack = false;
}

void UIPassCheckChange::close() {
    if (!IsShow()) return;
    // A turn cut short would leave the cards between seats; the next opening reseats them anyway.
    stopTurn();
    UIWindow::close();
}

void UIPassCheckChange::OnClickClose() {
    if (!IsShow()) return;
    // Pairs with the false raised in show().
    GameEvents::OnOpenRoad.raise(true);
    close();
    if (UIWindow* pass = WindowManage::Instance().getWindow("UIPassCheck")) pass->show();
}

void UIPassCheckChange::OnClickStart() {
    if (!IsShow()) return;
    // Written first, so that the pass window shown by OnClickClose() and the listeners of the
    // level event find the new track in the record.
    UserData::Manage().setCurrentUsePassCheckId(curUiPassCheckId);
    MyGlobal::OpenPassCheckTips();
    OnClickClose();
    GameEvents::OnPassCheckLevelChange.raise();
}

void UIPassCheckChange::OnClickBuyAll() {
    if (!IsShow()) return;
    close();
    // Hands the queue flag on, so the offer knows whether the chooser came from the queue.
    if (UIBuyAllPass* offer = WindowManage::Instance().getWindow<UIBuyAllPass>()) offer->Show(false, openedByQueue_);
}
