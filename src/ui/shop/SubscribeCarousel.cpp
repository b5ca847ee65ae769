/*
 * Opens the UIVIP or UISVIP window for the perk chosen, if the window manager has it.
 */
#include "ui/shop/SubscribeCarousel.h"

#include "framework/windows/UIWindow.h"
#include "framework/windows/WindowManage.h"

REGISTER_COMPONENT(SubscribeCarousel);

void SubscribeCarousel::openOffer(bool vip) {
    if (UIWindow* window = WindowManage::Instance().getWindow(vip ? "UIVIP" : "UISVIP")) window->show();
}
