/*
 * Registers the window and handles its close button, where close() returns before OnPushRun is
 * raised.
 */
#include "ui/tasks/UISignATest.h"

#include "framework/events/GameEvents.h"

REGISTER_COMPONENT(UISignATest);

void UISignATest::BtnCallBack_Close() {
    close();
    GameEvents::OnPushRun.raise();
}
