#include "game/GameConfig.h"
#include "framework/events/GameEvents.h"

void GameConfig::setUpdateStatus(int status) {
    updateStatus_ = status;
    GameEvents::OnUpdateStatusChange.raise();  // also for an unchanged value
}
