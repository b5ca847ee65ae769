/*
 * Draws one step of the road and lets the player claim it. Binding an index finds the parts if
 * needed, loads the step's table row when the step changes, draws the pictures that depend on the
 * step alone, and then the state that depends on the player. The claimed flag in the player's
 * record is what chooses between the claim panel and the finished one. Reached steps with a task
 * type above 0 set that flag while being drawn; the tutorial step is the exception and waits for
 * the tap.
 */
#include "ui/road/RoadItem.h"

#include <iterator>
#include <string>

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Slider.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "framework/data/DataManage.h"
#include "framework/data/rows/DStarLevel.h"
#include "framework/localization/LocalizationConfig.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundName.h"
#include "framework/widgets/VeyImageState.h"
#include "game/record/UserData.h"
#include "game/rules/MyGlobal.h"
#include "ui/road/RoadReward.h"

REGISTER_COMPONENT(RoadItem);

namespace {

/// The step the adornment tutorial has the player claim; it both opens adornments and gives the first one.
constexpr int tutorialStep = 7;
/// Badges from this number on sit on the grander row background.
constexpr int grandBadge = 9;

/// The reward panels' backgrounds by `BottomFrame`, and the row's own by whether its badge is a grand one.
constexpr const char* panelBacks[] = {"Theme/CardCream", "Theme/CardGold", "Theme/CardGreen"};
constexpr const char* rowBacks[] = {"Theme/RowHighlight", "Theme/Row"};

const char* panelBack(int index) {
    // A number outside the table, such as -1 or 3, falls back to the first background instead of
    // reading past the array.
    return panelBacks[index >= 0 && index < static_cast<int>(std::size(panelBacks)) ? index : 0];
}

std::string gradePicture(int number) {
    return "Grade/Reward/" + std::to_string(number);
}

}  // namespace

void RoadItem::findParts() {
    roadSlider = Handle<Slider>(&node().child<Slider>("Slider"));
    showCurStar = Handle<Node>(&node().child("Slider/Handle Slide Area/Handle/CurBar"));
    notUnlocked = Handle<Node>(&node().child("NotUnlocked"));
    canGet = Handle<Node>(&node().child("Reward"));
    finish = Handle<Node>(&node().child("Finish"));
    // Subscribed here because the lookup runs once per item; doing it on each bind would add
    // another handler every time.
    node().child<Button>("Reward/CanGet/GetBtn").onClick.subscribe(this, [this] { OnClickBackGetBtn(); });
}

void RoadItem::initItem(int index) {
    // The slider handle doubles as the sign that the parts have been found.
    if (!roadSlider) findParts();
    // An item can be bound to another step later. Clearing the flags makes the pictures of the
    // former step be drawn again; binding the same step keeps them. The id starts at 0, which no
    // index from 0 up can give, so the first bind always loads its row.
    if (roadItemId_ != index + 1) {
        roadItemId_ = index + 1;
        dStarLevel_ = &DataManage::row<DStarLevel>(roadItemId_);
        loadNotUnlock = loadFinish = loadReward_ = false;
    }
    const DStarLevel& step = *dStarLevel_;
    node().child<Label>("StarLevel/Level").setText(std::to_string(step.star));
    // The highlighted background comes first in the array: badge 8 takes entry 1, badge 9 takes
    // entry 0.
    node().child<Image>("BottomFrame").setPicture(rowBacks[step.iconID < grandBadge ? 1 : 0]);
    node().child<Image>("Reward").setPicture(panelBack(step.BottomFrame));
    node().child<VeyImageState>("LevelIcon").setStateIndexNoSetNative(step.iconID - 1);
    Node& numeral = node().child("LevelIcon/Num");
    numeral.setActive(step.Romanicon > 0);
    // A numeral of 0 means none, and would give state -1, so the picture is set only when there is
    // one.
    if (step.Romanicon > 0) numeral.get<VeyImageState>().setStateIndexNoSetNative(step.Romanicon - 1);
    // The bar leads to the next step, so the last one hides it; this relies on ids running from 1
    // to the row count.
    roadSlider->node().setActive(roadItemId_ < DataManage::count<DStarLevel>());
    drawOnce();
    drawState();
}

void RoadItem::drawOnce() {
    const DStarLevel& step = *dStarLevel_;
    auto panel = [&](const char* name) {
        node().child<Image>(name).setPicture(panelBack(step.BottomFrame));
        node().child<Image>(std::string(name) + "/Icon").setPicture(gradePicture(step.rewardIconID));
        node().child<LocalizationConfig>(std::string(name) + "/RewardName").SetKey(step.showName);
    };
    if (!loadNotUnlock) {
        loadNotUnlock = true;
        panel("NotUnlocked");
    }
    if (!loadFinish) {
        loadFinish = true;
        panel("Finish");
    }
    if (!loadReward_) {
        loadReward_ = true;
        Node& seat = node().child("Reward/Content/ShowSeat");
        for (Node* old : seat.children()) old->destroy();
        // A reward with no template leaves the seat empty, and the name below it is still set.
        if (const Template* show = Template::load("Grade/Unlock/" + std::to_string(step.rewardIconID)))
            show->instantiate(&seat);
    }
    node().child<LocalizationConfig>("Reward/Content/RewardName").SetKey(step.showName);
}

void RoadItem::drawState() {
    const DStarLevel& step = *dStarLevel_;
    UserData& user = UserData::Manage();
    const int stars = MyGlobal::getPlayerStarLevel();
    Label& marker = showCurStar->child<Label>("curLevel");
    // Returning here also keeps an unreached step from being marked as claimed further down.
    if (stars < step.star) {
        notUnlocked->setActive(true);
        canGet->setActive(false);
        finish->setActive(false);
        roadSlider->setValueSilently(0);
        showCurStar->setActive(false);
        return;
    }
    // Must come before the flag is read below, so that a step claimed this way is drawn as
    // finished at once.
    if (step.taskType > 0 && roadItemId_ != tutorialStep) user.setRoadOfEvolution(roadItemId_, true);
    const bool claimed = user.roadOfEvolutionIsFinish(roadItemId_);
    notUnlocked->setActive(false);
    canGet->setActive(!claimed);
    finish->setActive(claimed);
    const DStarLevel* next = DataManage::Instance().getData<DStarLevel>(roadItemId_ + 1);
    // The player is already past the next step, so the bar is full and the star marker is left to
    // a later item.
    if (next && stars >= next->star) {
        roadSlider->setValueSilently(1);
        showCurStar->setActive(false);
    } else if (next) {
        // With this step at 10 stars, the next at 14 and the player at 11, the bar stands at 0.25.
        // The divisor is above 0 because the player's stars are at least this step's and below the
        // next one's.
        roadSlider->setValueSilently(static_cast<float>(stars - step.star) /
                                     static_cast<float>(next->star - step.star));
        showCurStar->setActive(true);
        marker.setText(std::to_string(stars));
    } else {
        roadSlider->setValueSilently(1);
        showCurStar->setActive(true);
        marker.setText(std::to_string(stars));
    }
}

float RoadItem::barValue() const {
    // Reads 0 until the first bind has found the slider.
    return roadSlider ? roadSlider->value() : 0;
}

void RoadItem::OnClickBackGetBtn() {
    UserData& user = UserData::Manage();
    // However fast the taps, a step pays once.
    if (!dStarLevel_ || user.roadOfEvolutionIsFinish(roadItemId_)) return;
    // Checked again at the tap, so the claim does not depend on which panel was last drawn.
    if (MyGlobal::getPlayerStarLevel() < dStarLevel_->star) return;
    // The flag is set before the reward is paid, so a further tap finds the step claimed and stops
    // at the first check.
    user.setRoadOfEvolution(roadItemId_, true);
    canGet->setActive(false);
    finish->setActive(true);
    SoundManager::Manage().playEffect(SoundName::Unlock);
    // Steps of other task types open a system and pay nothing here; the tutorial step pays
    // whatever its type.
    if (dStarLevel_->taskType == 0 || roadItemId_ == tutorialStep) RoadReward::grant(dStarLevel_->reward);
    // Runs after the grant, so the listener finds the reward already given; the callback may be
    // unset.
    if (roadItemId_ == tutorialStep && onTutorialStepClaimed) onTutorialStepClaimed();
}
