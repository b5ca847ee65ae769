/*
 * Closes a carnival: show() stops play, reads the match counters from GameConfig, fixes the gold
 * and gems on offer and fills the result panel. The skip button pays them at once, while the video
 * button waits for its answer, which may double them first; both ways meet in pay(), which credits
 * the record and brings up the reward panel. The flags for asked, paid and handed back let each
 * step happen once per opening. Leaving the reward panel reopens the settlement.
 */
#include "battle/results/UICarnivalOver.h"

#include <string>

#include "battle/arena/JoyStick.h"
#include "battle/results/UISettlement.h"
#include "engine/canvas/Label.h"
#include "engine/scene/Node.h"
#include "framework/core/MyTools.h"
#include "framework/events/GameEvents.h"
#include "framework/sound/SoundManager.h"
#include "framework/windows/WindowManage.h"
#include "game/GameConfig.h"
#include "game/record/UserData.h"
#include "game/rules/MyGlobal.h"
#include "game/rules/TaskType.h"
#include "services/adverts/AfterVideo.h"

REGISTER_COMPONENT(UICarnivalOver);

namespace {

constexpr int goldDigits = 4;
constexpr const char* resultPanel = "Window";
constexpr const char* rewardPanel = "Rewarded";
constexpr const char* videoButton = "Window/ADButton";

}  // namespace

// An income of 50 per second and 12 meals offer 600 gold; no meals offer none.
BigInt UICarnivalOver::goldFor(const BigInt& incomePerSecond, int meals) {
    return incomePerSecond * meals;
}

void UICarnivalOver::init() {
    UIWindow::init();
    NoStack = true;
    onClick("Window/ADButton", [this] { btnCallBack_two(); });
    onClick("Window/SkipBtn", [this] { btnCallBack_one(); });
    onClick("Rewarded/BtnClose", [this] { btnCallBack_reward(); });
}

void UICarnivalOver::show() {
    // Two endings of one carnival open one result: a second opening would offer the reward again.
    if (IsShow() && !handedBack_) return;
    JoyStick::setIsActive(false);
    GameConfig::GameOngoing = false;
    // Withdraws a revive or overtime offer still counting down; this window leaves OnGameOver
    // alone, so the event is what stops such an offer.
    GameEvents::OnOverOpen.raise();
    node().child(resultPanel).setActive(true);
    node().child(rewardPanel).setActive(false);
    const bool noAds = MyGlobal::getIsHaveNoAds();
    node().child("Window/ADButton/icon_1").setActive(!noAds);
    node().child("Window/ADButton/icon_2").setActive(noAds);
    UIWindow::show();
    // Arms the buttons for this opening: the first two flags start out true, so a press before
    // then is refused.
    paid_ = false;
    handedBack_ = false;
    videoAsked_ = false;

    // Nothing is doubled before the amounts on offer are known.
    node().child(videoButton).setActive(false);
    const int kills = GameConfig::thisGameKillEnemyNumber;
    const int meals = GameConfig::thisGameEatFoodNumber;
    node()
        .child<Label>("Window/Content/LiveTime/OverNumber")
        .setText(MyTools::getFenMiaoLi(static_cast<float>(GameConfig::battleThisGameTime)));
    node().child<Label>("Window/Content/Kills/OverNumber").setText(std::to_string(kills));
    node().child<Label>("Window/Content/EatFishs/OverNumber").setText(std::to_string(meals));
    getGem = gemsFor(kills);
    getGold = goldFor(GameConfig::allPerSecondIncome, meals);
    node().child<Label>("Window/Gold/goldNumber").setText(MyTools::GetUnitText(getGold, goldDigits));
    node().child<Label>("Window/Gem/GemNumber").setText(std::to_string(getGem));
    node().child(videoButton).setActive(true);

    MyGlobal::setTaskProgress(TaskType::Carnivals, 1);
    MyGlobal::setTaskProgress(TaskType::KillsWithLook, kills);
    UserData& user = UserData::Manage();
    user.setCarnivalEndNumber(user.carnivalEndNumber() + 1);
    SoundManager::Manage().stopBGM();
}

bool UICarnivalOver::rewardShown() const {
    return node().child(rewardPanel).activeSelf();
}

void UICarnivalOver::btnCallBack_two() {
    if (paid_ || videoAsked_ || !IsShow()) return;
    // Another video still unanswered would swallow this one and leave the window waiting for ever.
    if (isVideoPending()) return;
    // Set before the video is asked for, because videoAnswer() drops an answer that comes while
    // the flag is down.
    videoAsked_ = true;
    UserData::Manage().Save();
    afterVideo(
        this, "revelry_over", [this] { videoAnswer(true); }, [this] { videoAnswer(false); });
}

void UICarnivalOver::videoAnswer(bool granted) {
    // A video closed early pays the plain reward, with no second try.
    if (!videoAsked_ || paid_) return;
    if (granted) {
        // Changed in place, so pay() shows and credits the same amounts: 7 kills offer 35 gems and
        // pay 70.
        getGem *= videoMultiplier;
        getGold = getGold * videoMultiplier;
    }
    pay();
}

void UICarnivalOver::btnCallBack_one() {
    // Once the video is asked for, its answer decides.
    if (paid_ || videoAsked_ || !IsShow()) return;
    pay();
}

void UICarnivalOver::pay() {
    // Raised first, so neither button nor a late answer can bring a second payment.
    paid_ = true;
    node().child<Label>("Rewarded/Content/1/TxtAmount").setText(MyTools::GetUnitText(getGold, goldDigits));
    node().child<Label>("Rewarded/Content/2/TxtAmount").setText(std::to_string(getGem));
    UserData& user = UserData::Manage();
    user.setMoney(user.money() + getGold);
    user.setDiamonds(user.diamonds() + getGem);
    node().child(resultPanel).setActive(false);
    node().child(rewardPanel).setActive(true);
}

void UICarnivalOver::btnCallBack_reward() {
    if (!paid_ || handedBack_ || !IsShow()) return;
    // Also lets show() open the next carnival's result.
    handedBack_ = true;
    close();
    // With isNew true, Show() returns before it uses type or rank, so the two zeros have no
    // effect.
    if (UISettlement* settlement = WindowManage::Instance().getWindow<UISettlement>()) settlement->Show(0, 0, true);
}
