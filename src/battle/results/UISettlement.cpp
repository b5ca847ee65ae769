/*
 * Settles a battle in two steps. Show() books the result (fish experience, segment experience,
 * carnival progress, tasks) and opens the first panel, where a chain of tweens and timers fills
 * the segment bar, then the carnival bar, and ends in the income panel or a carnival offer. On the
 * income panel a needle sweeps over multiplier bands; stopping it plays a video that can raise the
 * income before it is paid and the lobby loads. claimed_ and isCanClose guard those last steps.
 * After a carnival the window reopens with the unpaid income and books nothing again but the
 * opening itself.
 */
#include "battle/results/UISettlement.h"

#include <algorithm>

#include <fmt/format.h>

#include "battle/UIBattle.h"
#include "battle/arena/JoyStick.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/motion/Animation.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "framework/core/MyTools.h"
#include "framework/data/DataManage.h"
#include "framework/data/rows/DFish.h"
#include "framework/data/rows/DSegment.h"
#include "framework/data/rows/DSkin.h"
#include "framework/events/GameEvents.h"
#include "framework/resources/Res.h"
#include "framework/sound/SoundManager.h"
#include "framework/widgets/VeyImageState.h"
#include "game/GameConfig.h"
#include "game/Screens.h"
#include "game/record/UserData.h"
#include "game/rules/MyGlobal.h"
#include "services/adverts/AfterVideo.h"
#include "services/analytics/MyAnalytic.h"

REGISTER_COMPONENT(UISettlement);

namespace {

constexpr int incomeTalent = 5;
constexpr int lobbyMap = 0;
constexpr int segmentStep = 100;
constexpr float carnivalLockedStep = 0.18f;
constexpr float carnivalLockedCap = 0.7f;

/// "cap:amount" of a fish row; false when the text is missing or malformed.
bool parseFishExp(const std::string& text, int& cap, int& amount) {
    const auto colon = text.find(':');
    if (text.empty() || colon == std::string::npos) return false;
    // "30:120" gives cap 30 and amount 120. std::stoi throws on text without a number or one too
    // large, and cap may be written by then, so the outputs count only when the result is true.
    try {
        cap = std::stoi(text.substr(0, colon));
        amount = std::stoi(text.substr(colon + 1));
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

// Ids of zero and below are skins and go through their skin row; a missing row gives an empty
// text, which parseFishExp() turns down.
std::string fishExpText(int fishId) {
    if (fishId <= 0) {
        const auto* skin = DataManage::Instance().getData<DSkin>(MyGlobal::getDSkinId(fishId));
        return skin ? skin->fishExp : std::string();
    }
    const auto* fish = DataManage::Instance().getData<DFish>(fishId);
    return fish ? fish->fishExp : std::string();
}

}  // namespace

// Gives 0 to 3. An angle exactly on a band's end still belongs to that band, and one past the
// third end falls in the last, so bandEnds has to rise.
int UISettlement::bandAt(float angle) {
    int band = 0;
    while (band < 3 && angle > bandEnds[band]) ++band;
    return band;
}

void UISettlement::fields(Fields& fields) {
    UIWindow::fields(fields);
    fields("Handlight", Handlight);
    fields("Handdark", Handdark);
    fields("growUpEff", growUpEff);
}

// The effect is optional: without the node nothing happens. Activating it is followed by an
// explicit play of the particle systems below it, so they run each time it is shown.
void UISettlement::playGrowUp(bool shown) {
    if (!growUpEff) return;
    growUpEff->setActive(shown);
    if (!shown) return;
    for (ParticleSystem* sparkle : growUpEff->allBelow<ParticleSystem>()) sparkle->play();
}

void UISettlement::init() {
    UIWindow::init();
    NoStack = true;
    onClick("SettlementBg/DomainBtns/LuckBtn", [this] { btnCallBack_extra(); });
    onClick("SettlementBg/DomainBtns/PowerBtn", [this] { OnClickPower(); });
    onClick("SettlementBg/NoBtn", [this] { btnCallBack_one(); });
    // The same way out as the no button. Show() hides this one and videoAnswer() brings it back.
    onClick("AllCloseBtn", [this] { btnCallBack_one(); });
    onClick("OverUnit/Btns/ContinueBtn", [this] { btnCallBack_overUnit(); });
    onClick("OverUnit/Btns/CSkipBtn", [this] { btnCallBack_skinOver(); });
    onClick("OverUnit/Btns/CarnivalBtn", [this] { btnCallBack_carnival(); });
    // Stays hidden: the toIncome timer or the skip button moves the window on to the income panel.
    node().child("OverUnit/Btns/ContinueBtn").setActive(false);
}

// Pending steps, such as toIncome or the delayed video, must not run on a window that has gone.
void UISettlement::onDisable() {
    cancelTimers();
}

Node& UISettlement::hand() const {
    return node().child("SettlementBg/HandBox/hand");
}

// The needle's rotation is the one record of where it stopped. videoAnswer() takes the multiplier
// from it, so it must not be reset between the stop and the answer.
float UISettlement::needleAngle() const {
    return hand().localEuler().z;
}

// Doubles as the mark that the first step is over; btnCallBack_overUnit() relies on it to run
// once.
bool UISettlement::incomePanelShown() const {
    return node().child("SettlementBg").activeSelf();
}

void UISettlement::showSummary() {
    node()
        .child<Label>("OverUnit/Summary/EatPill/Number")
        .setText(fmt::format("x{}", GameConfig::thisGameEatFoodNumber));
    node()
        .child<Label>("OverUnit/Summary/KillPill/Number")
        .setText(fmt::format("x{}", GameConfig::thisGameKillEnemyNumber));
}

// The offer and the match summary exclude each other. Hiding the button also disarms it, because
// btnCallBack_carnival() checks that it is active.
void UISettlement::showCarnivalOffer(bool shown) {
    node().child("OverUnit/Btns/CarnivalBtn").setActive(shown);
    // Like the lucky button: without adverts the video mark gives way to "free".
    const bool noAds = MyGlobal::getIsHaveNoAds();
    node().child("OverUnit/Btns/CarnivalBtn/icon_1").setActive(!noAds);
    node().child("OverUnit/Btns/CarnivalBtn/icon_2").setActive(noAds);
    node().child("OverUnit/Btns/CSkipBtn").setActive(shown);
    node().child("OverUnit/Summary").setActive(!shown);
}

void UISettlement::Show(int type, int rank, bool isNew) {
    if (!isInit()) init();
    if (JoyStick* stick = JoyStick::instance()) stick->setIsActive(false);
    GameConfig::GameOngoing = false;
    // Withdraws a revive or overtime offer that is still open, so its countdown cannot end the
    // match a second time.
    GameEvents::OnOverOpen.raise();
    GameEvents::OnShowEffCamera.raise(true);
    auto& user = UserData::Manage();
    user.setPlayGameOverNumber(user.playGameOverNumber() + 1);
    claimed_ = false;
    for (const Handle<Node>& light : Handlight) {
        if (light) light->setActive(true);
    }
    for (const Handle<Node>& dark : Handdark) {
        if (dark) dark->setActive(false);
    }
    playGrowUp(false);

    if (isNew) {
        // The income of the battle before the carnival is still the one on offer.
        resetNeedle();
        // Plays left from the full bar bring the offer up again. This has to follow resetNeedle(),
        // which hides the offer.
        const bool anotherCarnival = GameConfig::gotoCarnivalNumber > 0;
        showCarnivalOffer(anotherCarnival);
        node().child("OverUnit/CarnivalMode/Complete/CarnivalBarBg/ZY").setActive(anotherCarnival);
        node()
            .child("OverUnit/CarnivalMode/Complete/CarnivalBarBg/CarnivalFloor/CarnivalTs")
            .setActive(!anotherCarnival);
        node().child("AllCloseBtn").setActive(false);
        show();
        // With an offer on screen no timer runs and the window waits for the player's choice;
        // otherwise it moves on by itself.
        if (!anotherCarnival) after("toIncome", panelDelay, [this] { btnCallBack_overUnit(); });
        return;
    }

    node().child("Effects/caizhi").setActive(false);
    // Taken before this battle's gain is added, so animateCarnival() can run the bar from the old
    // value to the new one.
    carnivalBar = user.carnivalProgress();
    {
        const std::string complete = "OverUnit/CarnivalMode/Complete/";
        Node& mark = node().child(complete + "CarnivalBarBg/CarnivalFloor/CarnivalTs");
        Vec3 at = mark.localPosition();
        at.y = carnivalMarkY(carnivalBar);
        mark.setLocalPosition(at);
        mark.setActive(true);
        node().child<Image>(complete + "CarnivalBarBg/CarnivalFill").setFillAmount(std::min(carnivalBar, 1.f));
        node().child(complete + "CarnivalBarBg/ZY").setActive(false);
        node().child(complete + "Eff").setActive(false);
    }
    const bool unlocked = user.alreadyCarnival();
    // Title 1 is a type 1 result at rank 1, title 2 a type 1 result at another rank, title 3
    // everything else.
    int title = 3;
    if (type == 1) {
        title = rank == 1 ? 1 : 2;
        // A type 1 result pushes the hard bar up and clears the easy one. Unlocked progress may
        // pass 1, as from 0.85 to 1.05 at rank 1, which is why what is drawn is capped at 1.
        GameConfig::aiHardBar += rank == 1 ? 25 : 15;
        GameConfig::easyAiBar = 0;
        if (unlocked) user.setCarnivalProgress(user.carnivalProgress() + (rank == 1 ? 0.2f : 0.15f));
    } else {
        GameConfig::easyAiBar += 1;
        // The hard bar is not cut back on a type 1 result: 90 grows to 115 and stays there until a
        // result of another type resets it together with its index.
        if (GameConfig::aiHardBar >= 100) GameConfig::aiHardBar = GameConfig::aiHardIndex = 0;
        if (unlocked) user.setCarnivalProgress(user.carnivalProgress() + 0.1f);
    }
    for (int i = 1; i <= 3; ++i) node().child(fmt::format("OverUnit/Title/titile_{}", i)).setActive(i == title);
    node().child("Effects/caizhi").setActive(type == 1);
    SoundManager::Manage().playEffect(type == 1 ? "Win" : "Lose");

    // Four icons serve all ranks: 0 and 1 take the first, 4 and above the last, while the label
    // keeps the real number.
    node().child<VeyImageState>("SettlementBg/RankIcon").setStateIndex(std::clamp(rank, 1, 4) - 1);
    node().child<Label>("SettlementBg/RankIcon/Text").setText(std::to_string(rank));
    showSummary();
    countIncome(rank);
    resetNeedle();
    const bool powerOpen = user.curremtMaxRoleId() > 4;
    node().child("SettlementBg/DomainBtns/PowerBtn").setActive(powerOpen);
    SoundManager::Manage().stopBGM();
    // While the carnival is locked the bar creeps up whatever the result, from 0 to 0.18, 0.36,
    // 0.54 and then 0.7, where it stays. The cap below 1 keeps the offer from coming up. It must
    // be stored before countSegment(), whose animation ends by reading it.
    if (!unlocked) user.setCarnivalProgress(std::min(user.carnivalProgress() + carnivalLockedStep, carnivalLockedCap));
    countSegment(rank);
    const int finished = user.getStageNumber(false, GameConfig::gameType);
    user.setStageNumber(GameConfig::gameType, false, finished + 1);
    node().child("AllCloseBtn").setActive(false);
    show();
}

void UISettlement::countIncome(int rank) {
    auto& user = UserData::Manage();
    const int fishId = user.currentRoleId();
    int cap = 0;
    int amount = 0;
    // With "10:40" a fish at level 3 gains 40; at level 10, or with an amount of zero or less, the
    // gain comes from the rank instead. Text that cannot be parsed gives no experience at all.
    if (parseFishExp(fishExpText(fishId), cap, amount)) {
        if (amount <= 0 || user.getFishLevel(fishId) >= cap) amount = MyGlobal::getEveryGameExp(rank);
        MyGlobal::AddExpToFish(fishId, amount);
    }
    thisGameIncome =
        MyGlobal::getSettlementIncome(GameConfig::thisGameEatFoodNumber, GameConfig::thisGameKillEnemyNumber);
    // A percentage on top of 100, its fraction dropped: a talent value of 15 gives 115 and turns
    // an income of 200 into 230.
    const int bonus = 100 + static_cast<int>(user.getTalentData(incomeTalent).talentValue);
    if (bonus > 100) thisGameIncome = thisGameIncome * bonus / BigInt(100.0);
    refreshIncomeText();
    node()
        .child<Image>("SettlementBg/JUnit/Icon")
        .setPicture(Res::getFishCardIcon(MyGlobal::getFishSkinCardId(fishId)));

    const int food = GameConfig::thisGameEatFoodNumber;
    const int kills = GameConfig::thisGameKillEnemyNumber;
    MyGlobal::setTaskProgress(2, 1);
    MyGlobal::setTaskProgress(3, food);
    // Read before countSegment() adds this battle's experience, so it reports the segment the
    // player came in with.
    MyGlobal::setTaskProgress(8, MyGlobal::getSegmentLevel());
    MyGlobal::setTaskProgress(11, kills);
    MyGlobal::setTaskProgress(12, kills);
    MyGlobal::setTaskProgress(25, GameConfig::thisGameAllAtkValue);
    // Takes nine kills or more.
    if (kills > 8) MyGlobal::setTaskProgress(26, 1);
    MyGlobal::setTaskProgress(28, kills);
    MyGlobal::setTaskProgress(29, food);
    MyGlobal::setTaskProgress(30, GameConfig::thisGameAllAtkValue);
    MyGlobal::setTaskProgress(31, GameConfig::thisGameAddLifeValue);
}

// Paints the player's segment and the one a star further on. countSegment() calls it before the
// gain is stored and again once the bar has filled, so the icons change in step with the
// animation.
void UISettlement::refreshSegments() {
    const int star = MyGlobal::getPlayerStarLevel();
    const int rows = DataManage::count<DSegment>();
    const auto paint = [](Node& icon, Node& roman, int level) {
        const DSegment* row = DataManage::Instance().getData<DSegment>(level);
        // Without a row the icons keep what they showed.
        if (!row) return;
        // Row numbers start at 1 and state indexes at 0; a Romanicon of 0 means no numeral, and 3
        // picks index 2.
        icon.get<VeyImageState>().setStateIndex(std::max(0, row->iconID - 1));
        roman.setActive(row->Romanicon != 0);
        if (row->Romanicon != 0) roman.get<VeyImageState>().setStateIndex(row->Romanicon - 1);
    };
    paint(node().child("OverUnit/SegmentIcon"), node().child("OverUnit/SegmentIcon/SegmentLvl"),
          MyGlobal::getSegmentLevel());
    paint(node().child("OverUnit/NextIcon"), node().child("OverUnit/NextIcon/NextLvl"),
          std::min(MyGlobal::getSegmentLevel(star + 1), rows));
    node().child<Label>("OverUnit/SegmentIcon/Star/Text").setText(std::to_string(star));
    node().child<Label>("OverUnit/NextIcon/NextStar/NextStarText").setText(std::to_string(star + 1));
}

void UISettlement::countSegment(int rank) {
    auto& user = UserData::Manage();
    refreshSegments();
    // Until the carnival is unlocked, each battle earns what rank 1 earns.
    const int gain = MyGlobal::getEveryGameExp(user.alreadyCarnival() ? rank : 1);
    node().child<Label>("OverUnit/Jy").setText(fmt::format("+{}", gain));
    // Read before the gain is stored, so the bar starts from the old value.
    const int before = MyGlobal::getPlayerSurplusExp();
    auto& bar = node().child<Image>("OverUnit/BarTrack/Bar");
    bar.setFillAmount(static_cast<float>(before) / segmentStep);
    auto& barText = node().child<Label>("OverUnit/BarTrack/Bar/Text");
    barText.setText(fmt::format("{}/{}", before + gain, segmentStep));
    user.setSegmentExp(user.segmentExp() + gain);
    MyAnalytic::tierLevelUpAnalytics(MyGlobal::getSegmentLevel(), gain);
    const int total = before + gain;
    if (auto* entrance = node().child("OverUnit").tryGet<Animation>()) entrance->play("OverUnit");
    // With 80 before and a gain of 30 the bar fills to the end, the icons are refreshed, and it
    // starts again from empty up to 10/100. Exactly 100 wraps to 0/100. There is one wrap, so
    // total is expected to stay below 200.
    const float end = total >= segmentStep ? 1.f : static_cast<float>(total) / segmentStep;
    // bar and barText are references to components, so the captures remain good after this call as
    // long as the window's nodes exist.
    Tween::fill(bar, end, 0.5f).delay(0.8f).onComplete([this, total, &bar, &barText] {
        if (total < segmentStep) {
            animateCarnival();
            return;
        }
        refreshSegments();
        bar.setFillAmount(0);
        barText.setText(fmt::format("{}/{}", total - segmentStep, segmentStep));
        Tween::fill(bar, static_cast<float>(total - segmentStep) / segmentStep, 0.5f).onComplete([this] {
            animateCarnival();
        });
    });
}

void UISettlement::refreshIncomeText() {
    node().child<Label>("SettlementBg/GoldUnit/Text").setText(MyTools::GetUnitText(thisGameIncome, 4));
}

// Puts the window back to its first step: income panel hidden, needle at zero, lucky button back.
void UISettlement::resetNeedle() {
    isCanClose = true;
    // Killed before the rotation is cleared, or the running sweep would turn the needle again.
    sweep_.kill();
    hand().setLocalEuler(Vec3(0));
    flashBand(-1);
    node().child("SettlementBg").setActive(false);
    node().child("OverUnit").setActive(true);
    showCarnivalOffer(false);
    node().child("SettlementBg/DomainBtns/LuckBtn").setActive(true);
    node().child("SettlementBg/SurplusTime").setActive(false);
    const bool noAds = MyGlobal::getIsHaveNoAds();
    node().child("SettlementBg/DomainBtns/LuckBtn/icon_1").setActive(!noAds);
    node().child("SettlementBg/DomainBtns/LuckBtn/icon_2").setActive(noAds);
}

void UISettlement::btnCallBack_overUnit() {
    // The timer and the skip button both lead here, and whichever comes second finds the panel
    // open and stops.
    if (claimed_ || incomePanelShown()) return;
    auto& user = UserData::Manage();
    // A bar still full after a played carnival is emptied here, along with any plays left, so the
    // next battle starts filling it anew.
    if (user.carnivalProgress() >= 1) {
        GameConfig::gotoCarnivalNumber = 0;
        user.setCarnivalProgress(0);
    }
    Node& panel = node().child("SettlementBg");
    panel.setActive(true);
    // The pop runs from 0 up to the panel's present scale, which an interrupted earlier pop could
    // have left too small.
    panel.setLocalScale(1.f);
    Tween::scale(panel, 0.f, 0.3f).from().ease(Ease::OutBack);
    node().child("OverUnit").setActive(false);
    const int fishId = user.currentRoleId();
    // The sign of the id decides which table is read, so at most one of the two rows is found.
    const auto* fish = fishId > 0 ? DataManage::Instance().getData<DFish>(fishId) : nullptr;
    const auto* skin = fishId <= 0 ? DataManage::Instance().getData<DSkin>(MyGlobal::getDSkinId(fishId)) : nullptr;
    auto& bar = node().child<Image>("SettlementBg/JUnit/LvTrack/Lv");
    bar.setFillAmount(0);
    // A row without its level steps has no bar to fill; the rest of the settlement goes on.
    const std::string* levels = skin ? &skin->levelExp : fish ? &fish->levelExp : nullptr;
    if (levels && !levels->empty()) {
        const int need = MyGlobal::getAtlasReward(fish, user.getFishLevel(fishId), skin).needExp;
        // A need of zero would divide by zero, and stored experience above the need, such as 150
        // of 120, still shows a full bar.
        if (need > 0) Tween::fill(bar, std::min(1.f, static_cast<float>(user.getFishExp(fishId)) / need), 0.6f);
    }
    launchNeedle();
}

// Runs in a straight line from carnivalEmpty at 0 to carnivalTravel above it at 1; progress past 1
// stays at the top.
float UISettlement::carnivalMarkY(float progress) {
    return std::min(progress, 1.f) * carnivalTravel + carnivalEmpty;
}

// Last link of the chain that countSegment() starts. The fill and the mark move together for half
// a second, and what follows hangs on the mark's tween.
void UISettlement::animateCarnival() {
    const float target = UserData::Manage().carnivalProgress();
    Node& mark = node().child("OverUnit/CarnivalMode/Complete/CarnivalBarBg/CarnivalFloor/CarnivalTs");
    Vec3 at = mark.localPosition();
    at.y = carnivalMarkY(carnivalBar);
    mark.setLocalPosition(at);
    auto& fill = node().child<Image>("OverUnit/CarnivalMode/Complete/CarnivalBarBg/CarnivalFill");
    fill.setFillAmount(std::min(carnivalBar, 1.f));
    Tween::fill(fill, std::min(target, 1.f), 0.5f);
    Tween::localMove(mark, Axis::Y, carnivalMarkY(target), 0.5f).onComplete([this, target] {
        askForRating();
        if (target < 1) {
            after("toIncome", panelDelay, [this] { btnCallBack_overUnit(); });
            return;
        }
        // A full bar grants the plays now, but the button stays hidden until the grow effect has
        // had its delay; the same timer name here leads to the offer, not the income panel.
        GameConfig::gotoCarnivalNumber = carnivalPlays;
        playGrowUp(true);
        after("toIncome", panelDelay, [this] { offerCarnival(); });
    });
}

void UISettlement::askForRating() {
    const UserData& user = UserData::Manage();
    // The prompt needs a positive beApartToLogin() and neither feedback flag set.
    if (MyAnalytic::beApartToLogin() <= 0 || user.isFeedbacked() || user.todayOpenFeedbacked()) return;
    Node& mark = node().child("OverUnit/CarnivalMode/Complete/CarnivalBarBg/CarnivalFloor/CarnivalTs");
    mark.setActive(false);
    // The settlement goes on beneath the prompt; a full bar keeps its mark hidden for the offer.
    Screens::current().showRating([mark = Handle<Node>(mark)] {
        if (mark && UserData::Manage().carnivalProgress() < 1) mark->setActive(true);
    });
}

void UISettlement::offerCarnival() {
    playGrowUp(false);
    const std::string complete = "OverUnit/CarnivalMode/Complete/";
    node().child(complete + "CarnivalBarBg/ZY").setActive(true);
    node().child(complete + "Eff").setActive(true);
    node().child(complete + "CarnivalBarBg/CarnivalFloor/CarnivalTs").setActive(false);
    // No timer follows: the window rests here until the player takes the carnival or skips it.
    showCarnivalOffer(true);
}

void UISettlement::btnCallBack_carnival() {
    if (claimed_ || GameConfig::gotoCarnivalNumber <= 0 || !node().child("OverUnit/Btns/CarnivalBtn").activeSelf())
        return;
    UserData::Manage().Save();
    // A video not watched to its end leaves the offer on screen.
    afterVideo(this, "revelry", [this] { startCarnival(); });
}

void UISettlement::startCarnival() {
    // Checked again because the video ends later: a skip meanwhile sets the plays to zero, and the
    // carnival must not start then.
    if (claimed_ || GameConfig::gotoCarnivalNumber <= 0 || !IsShow()) return;
    // One play is used up here and not at the press, so an unfinished video costs nothing. The
    // income stays unpaid and claimed_ stays false; both wait for the reopening after the
    // carnival.
    GameConfig::gotoCarnivalNumber -= 1;
    GameConfig::isBossMode = true;
    GameEvents::OnGameOver.raise();
    auto& user = UserData::Manage();
    user.setCarnivalStartNumber(user.carnivalStartNumber() + 1);
    cancelTimers();
    close();
    if (UIBattle::loadMap) UIBattle::loadMap(GameConfig::thisGameMapId);
}

void UISettlement::btnCallBack_skinOver() {
    if (claimed_) return;
    // Turning the carnival down forfeits the plays and the full bar, and leaves a late video
    // answer nothing to start.
    GameConfig::gotoCarnivalNumber = 0;
    UserData::Manage().setCarnivalProgress(0);
    btnCallBack_overUnit();
}

// Bands 0 to 3 are the nodes Flash_1 to Flash_4; -1 matches none and puts them all out.
void UISettlement::flashBand(int band) {
    for (int i = 0; i < 4; ++i) {
        auto& flash = node().child<Image>(fmt::format("SettlementBg/HandBox/Flash_{}", i + 1));
        // The fade loops for ever, so an old one has to go before a new one starts, and the
        // opacity it was cut off at is set back to full.
        Tween::killAll(flash);
        flash.node().setActive(i == band);
        if (i != band) continue;
        flash.setOpacity(1);
        Tween::fade(flash, 0.3f, 0.25f).loops(Tween::forever, LoopStyle::BackAndForth);
    }
}

void UISettlement::launchNeedle() {
    flashBand(-1);
    sweep_.kill();
    hand().setLocalEuler(Vec3(0));
    Node& needle = hand();
    sweep_ = Tween::number(this, 0.f, 180.f, sweepSeconds,
                           [&needle](float angle) { needle.setLocalEuler(Vec3(0, 0, angle)); })
                 .ease(Ease::Linear)
                 .loops(Tween::forever, LoopStyle::BackAndForth)
                 .onUpdate([this] {
                     // The multiplier is in percent: 300 turns 1000 into 3000. videoAnswer() uses
                     // the same formula, so the label tells what a stop at this angle would pay.
                     const BigInt lucky = thisGameIncome * multiplierAt(needleAngle()) / BigInt(100.0);
                     node()
                         .child<Label>("SettlementBg/DomainBtns/LuckBtn/LuckNumber")
                         .setText(MyTools::GetUnitText(lucky, 4));
                 });
}

void UISettlement::btnCallBack_extra() {
    if (claimed_ || !isCanClose || !needleSweeping()) return;
    // Asked before the needle stops, so without a video it sweeps on and the player can try again.
    if (!videoReadyOrToast()) return;
    stopNeedle();
}

void UISettlement::stopNeedle() {
    // Blocks the no, close and power buttons until videoAnswer() sets it again; each path out of
    // here has to end there, or the window could not be left.
    isCanClose = false;
    sweep_.kill();
    flashBand(bandAt(needleAngle()));
    node().child("SettlementBg/DomainBtns/LuckBtn").setActive(false);
    node().child("SettlementBg/DomainBtns/PowerBtn").setActive(false);
    UserData::Manage().Save();
    // The delay leaves the chosen band flashing before the video covers it.
    after(videoDelay, [this] {
        if (claimed_ || isCanClose) return;  // Answered or claimed meanwhile.
        // Another video still waits for its answer: this one would never be asked for, so the needle must not wait.
        if (isVideoPending()) {
            videoAnswer(false);
            return;
        }
        afterVideo(
            this, "luckytime", [this] { videoAnswer(true); }, [this] { videoAnswer(false); });
    });
}

void UISettlement::videoAnswer(bool granted) {
    // A late answer after the claim, or after the match was closed some other way, changes nothing.
    if (claimed_ || isCanClose) return;
    // Must be set before btnCallBack_one() below, which refuses to pay while it is false. After a
    // refusal the plain income stands and the player leaves by a button.
    isCanClose = true;
    node().child("AllCloseBtn").setActive(true);
    if (!granted) return;
    // Worked out before the claim, which turns the needle back to zero.
    thisGameIncome = thisGameIncome * multiplierAt(needleAngle()) / BigInt(100.0);
    refreshIncomeText();
    btnCallBack_one();
}

void UISettlement::OnClickPower() {
    if (claimed_ || !isCanClose) return;
    // Set before the claim loads the lobby; the income is paid as with the no button.
    GameConfig::isOpenPowerUp = true;
    btnCallBack_one();
}

void UISettlement::btnCallBack_one() {
    if (claimed_ || !isCanClose) return;
    // Raised before anything else happens, so a second press or an answer arriving during the
    // steps below cannot pay again.
    claimed_ = true;
    cancelTimers();
    sweep_.kill();
    hand().setLocalEuler(Vec3(0));
    GameConfig::battleIsOver = true;
    // The income is credited before the end of the game is announced and the lobby loads, so both
    // come after the payment.
    UserData::Manage().addCoin(thisGameIncome, "结算奖励");
    GameEvents::OnGameOver.raise();
    close();
    if (UIBattle::loadMap) UIBattle::loadMap(lobbyMap);
}
