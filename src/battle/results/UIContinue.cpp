#include "battle/results/UIContinue.h"

#include "battle/roles/RoleManage.h"
#include "framework/events/GameEvents.h"

REGISTER_COMPONENT(UIContinue);

void UIContinue::onGranted() {
    // The battle screen sets its clock to the extra time and resumes; the roles count it too.
    GameEvents::OnGamePauseRecovery.raise(extraSeconds);
}

void UIContinue::onRefused() {
    if (RoleManage* roles = RoleManage::Instance()) roles->OnPlayerDie(true);
}
