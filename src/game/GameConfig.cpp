#include "game/GameConfig.h"

void GameConfig::setUpdateStatus(int status) {
    updateStatus_ = status;
    // Raises GameEvents::OnUpdateStatusChange, also for an unchanged value, once wired.
}
