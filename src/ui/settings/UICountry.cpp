/*
 * Binds the close button and the toggle of each flag entry that has one, once, on the first
 * showing; entries without a Toggle are passed over.
 */
#include "ui/settings/UICountry.h"

#include "engine/canvas/Toggle.h"
#include "engine/scene/Node.h"

REGISTER_COMPONENT(UICountry);

void UICountry::init() {
    UIWindow::init();
    onClick("Window/Top/Close", [this] { close(); });
    for (Node* entry : child("Window/Content").children())
        if (auto* toggle = entry->tryGet<Toggle>())
            toggle->onChanged.subscribe(this, [this](bool on) { OnToggleChanged(on); });
}

void UICountry::show() {
    if (!isInit()) init();
    UIWindow::show();
}

void UICountry::OnToggleChanged(bool /*isOn*/) {}
