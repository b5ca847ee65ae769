#include "game/tutorial/GuideManage.h"

#include <algorithm>

#include "framework/data/DataManage.h"
#include "framework/data/rows/DGuide.h"
#include "framework/events/GameEvents.h"
#include "game/GameConfig.h"
#include "game/Screens.h"
#include "game/ServiceCalls.h"
#include "game/record/UserData.h"
#include "game/rules/MyGlobal.h"

namespace {

/// A step that may be shown again: it is never recorded as done.
constexpr int repeatableStep = 18;

}  // namespace

bool GuideManage::TryDoGuide(int taskId, bool isEmpty) {
    if (IsOverGuide(taskId)) {
        GameConfig::isGuideShow = false;
        return false;
    }
    const DGuide* step = DataManage::Instance().getData<DGuide>(taskId);
    if (!step) return false;
    guide_ = step;
    Screens::current().showGuide(*step, isEmpty);
    GameConfig::isGuideShow = true;
    return true;
}

bool GuideManage::IsOverGuide(int gId) const {
    const std::vector<int>& done = UserData::Manage().OverGuide();
    return std::ranges::find(done, gId) != done.end();
}

void GuideManage::TryOverGuide() {
    if (guide_) TryOverGuide(guide_->id);
}

void GuideManage::TryOverGuide(int taskId) {
    if (!isAtStep(taskId)) return;
    const int next = guide_->next;
    // No step is current from here on, so the one just ended cannot be ended twice and the windows that teach with it
    // stop doing so.
    guide_ = nullptr;
    EndGuide();
    UserData& user = UserData::Manage();
    if (taskId != repeatableStep) user.OverGuide().push_back(taskId);
    if (ServiceCalls::guideStepDone) ServiceCalls::guideStepDone(taskId);
    user.Save();
    if (next > 0) {
        TryDoGuide(next, false);
        return;
    }
    GameConfig::isGuideShow = false;
    MyGlobal::BuyBeforeCheckPushOpen();
    if (!GameEvents::OnGuideOverStartGame.empty()) GameEvents::OnGuideOverStartGame.raise();
}

void GuideManage::Next() {
    if (guide_) TryDoGuide(guide_->next, false);
}

void GuideManage::EndGuide() {
    Screens::current().closeGuide();
}

bool GuideManage::GetGuideIsRuning() const {
    return GameConfig::isGuideShow;
}

bool GuideManage::isAtStep(int taskId) const {
    return guide_ && guide_->id == taskId;
}
