/*
 * Closes a survival run: show() marks the match as decided, turns the run's time, gems and food
 * into a score and grade, and stores records and task progress. The window then waits for the skip
 * button or a video answer, and both end in leave(), which settles the gem count in GameConfig,
 * announces the end of the game and loads the lobby map. The left and asked flags make sure one of
 * the two ways is taken, once.
 */
#include "battle/results/UILiveOver.h"

#include <cmath>

#include "battle/UIBattle.h"
#include "battle/arena/JoyStick.h"
#include "engine/canvas/Label.h"
#include "engine/scene/Node.h"
#include "framework/core/MyTools.h"
#include "framework/events/GameEvents.h"
#include "framework/localization/LocalizationConfig.h"
#include "framework/sound/SoundManager.h"
#include "framework/widgets/VeyImageState.h"
#include "game/GameConfig.h"
#include "game/record/UserData.h"
#include "game/rules/MyGlobal.h"
#include "game/rules/TaskType.h"
#include "services/adverts/AfterVideo.h"

REGISTER_COMPONENT(UILiveOver);

namespace {

constexpr int lobbyMap = 0;
constexpr const char* recordTimer = "newRecord";

}  // namespace

// 4 gems, 12 meals and 95.8 seconds give 16 * 10 + 95 = 255; the fraction of a second is dropped.
int UILiveOver::scoreOf(int gems, int food, float seconds) {
    return (gems + food) * pointsPerItem + static_cast<int>(std::trunc(seconds));
}

// Counts the thresholds reached, and reaching one exactly is enough: 99 is grade 0, 100 is grade 1
// and 255 is grade 4.
int UILiveOver::gradeOf(int score) {
    int grade = 0;
    for (const int step : gradeSteps) {
        if (score >= step) ++grade;
    }
    return grade;
}

void UILiveOver::init() {
    UIWindow::init();
    NoStack = true;
    onClick("Window/ADButton", [this] { btnCallBack_three(); });
    onClick("Window/SkipBtn", [this] { btnCallBack_one(); });
}

void UILiveOver::show() {
    // Raised before OnOverOpen, so an offer whose video answer is still due ignores it from here
    // on.
    GameConfig::OnGameOver = true;
    JoyStick::setIsActive(false);
    GameConfig::GameOngoing = false;
    GameEvents::OnOverOpen.raise();
    UIWindow::show();
    left_ = false;
    videoAsked_ = false;

    Node& record = node().child("Window/Content/LiveTime/NewRecord");
    // The tween and the timer of an earlier opening go before the badge is reset, or they would
    // show or enlarge it again; the growth leaves it at twice its size.
    recordTween_.kill();
    cancel(recordTimer);
    record.setActive(false);
    record.setLocalScale(1);
    const bool noAds = MyGlobal::getIsHaveNoAds();
    node().child("Window/ADButton/icon_1").setActive(!noAds);
    node().child("Window/ADButton/icon_2").setActive(noAds);

    const float time = GameConfig::liveThisGameTime;
    const int gems = GameConfig::liveThisGameGetGem;
    const int food = GameConfig::thisGameEatFoodNumber;
    node().child<Label>("Window/Content/LiveTime/OverNumber").setText(MyTools::getFenMiaoLi(time));
    node().child<Label>("Window/Content/Diamonds/OverNumber").setText(std::to_string(gems));
    node().child<Label>("Window/Content/EatFishs/OverNumber").setText(std::to_string(food));
    score_ = scoreOf(gems, food, time);
    node().child<LocalizationConfig>("Window/Score/Totalscore").SetKey("ui_live_5", {score_});
    node().child<VeyImageState>("Window/Grade").setStateIndex(gradeOf(score_));
    countRecords(time);

    SoundManager::Manage().stopBGM();
    const int seconds = static_cast<int>(std::trunc(time));
    MyGlobal::setTaskProgress(TaskType::SurvivalSeconds, seconds);
    MyGlobal::setTaskProgress(TaskType::MealsWithLook, food);
    MyGlobal::setTaskProgress(TaskType::LifeGainedWithLook, GameConfig::thisGameAddLifeValue);
}

void UILiveOver::countRecords(float time) {
    UserData& user = UserData::Manage();
    // Equalling a record does not beat it. The badge belongs to the all-time record; a weekly one
    // is stored without it.
    if (time > user.historyLiveRecord()) {
        user.setHistoryLiveRecord(time);
        after(recordTimer, recordDelay, [this] {
            Node& record = node().child("Window/Content/LiveTime/NewRecord");
            record.setActive(true);
            recordTween_ = Tween::scale(record, recordScale, recordGrowSeconds).ease(Ease::OutBack);
        });
    }
    if (time > user.thisweekLiveRecord()) {
        user.setThisweekLiveRecord(time);
        constexpr float hundredths = 100;
        // The weekly best goes out in whole hundredths of a second: 83.456 s becomes 8345.
        user.setMaxSurvivalTime(static_cast<int>(std::trunc(user.thisweekLiveRecord() * hundredths)));
    }
    const int type = GameConfig::gameType;
    user.setStageNumber(type, false, user.getStageNumber(false, type) + 1);
}

void UILiveOver::btnCallBack_three() {
    if (videoAsked_ || left_ || !IsShow()) return;
    // Another video still unanswered would swallow this one and leave the window waiting for ever.
    if (isVideoPending()) return;
    // Must be up before the request, since videoAnswer() ignores answers while it is down.
    videoAsked_ = true;
    UserData::Manage().Save();
    afterVideo(
        this, "live_over", [this] { videoAnswer(true); }, [this] { videoAnswer(false); });
}

void UILiveOver::videoAnswer(bool granted) {
    // A video closed early takes the plain gems, with no second try.
    if (!videoAsked_ || left_) return;
    leave(granted);
}

void UILiveOver::btnCallBack_one() {
    // Once the video is asked for, its answer decides.
    if (videoAsked_ || left_ || !IsShow()) return;
    leave(false);
}

void UILiveOver::leave(bool tripled) {
    left_ = true;
    // Done before the event and the map change, so whoever reads the count after them finds the
    // final one: 12 gems become 36.
    if (tripled) GameConfig::liveThisGameGetGem *= videoMultiplier;
    GameEvents::OnGameOver.raise();
    close();
    if (UIBattle::loadMap) UIBattle::loadMap(lobbyMap);
}
