/*
 * Queues callbacks while one dependency check runs, then drains the queue on the main thread; the
 * state decides whether a call runs, waits or starts a check.
 */
#include "services/cloud/CloudInitHelper.h"

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "services/cloud/HostedServices.h"

void CloudInitHelper::Init(std::function<void()> onInit) {
    switch (_state.load()) {
        case CheckState::Succeed: onInit(); return;
        case CheckState::Checking: _onCheckInit.push_back(std::move(onInit)); return;
        case CheckState::Not:
        case CheckState::Failure: break;
    }
    // Set before the check is started, so that an answer given at once finds the state and the
    // queue ready.
    _state = CheckState::Checking;
    _onCheckInit.push_back(std::move(onInit));
    HostedServices::Platform* platform = HostedServices::platform();
    if (!platform) {
        onChecked(false);
        return;
    }
    platform->checkDependencies(&CloudInitHelper::onChecked);
}

void CloudInitHelper::onChecked(bool available) {
    if (!available) {
        // The queue is kept, so callbacks from a failed check run first when a later one succeeds.
        _state = CheckState::Failure;
        Log::info("云服务不可用");
        return;
    }
    // Marked on the main thread, so that a registration in between still waits its turn behind the others.
    MainThread::post(&CloudInitHelper::runWaiting);
}

void CloudInitHelper::runWaiting() {
    _state = CheckState::Succeed;
    std::vector<std::function<void()>> waiting;
    // Emptied before the loop, so each callback runs once.
    waiting.swap(_onCheckInit);
    for (auto& onInit : waiting) onInit();
}
