/*
 * Wires the buttons of a demo canvas: the dialog and its reopen control take turns, and a toast
 * shows briefly.
 */
#include "app/SampleScene.h"

#include "engine/canvas/Button.h"

REGISTER_COMPONENT(SampleScene);

void SampleScene::wake() {
    dialog_ = child("UISample");
    reopen_ = child("UIReopen");
    toast_ = child("UIToast");
    onClick("UISample/Window/closeBtn", [this] { setDialogShown(false); });
    onClick("UIReopen/OpenBtn", [this] { setDialogShown(true); });
    onClick("UISample/Window/CollectBtn", [this] { showToast(); });
}

void SampleScene::onClick(std::string_view button, std::function<void()> call) {
    child<Button>(button).onClick.subscribe(this, std::move(call));
}

void SampleScene::setDialogShown(bool shown) {
    dialog_->setActive(shown);
    reopen_->setActive(!shown);
}

void SampleScene::showToast() {
    toast_->setActive(true);
    // A second press drops the first one's pending hide, so the toast stays two seconds from the
    // last press.
    cancel("toast");
    after("toast", toastSeconds, [this] { toast_->setActive(false); });
}
