#include "battle/roles/ActionEvent.h"

#include "engine/motion/Animator.h"

REGISTER_COMPONENT(ActionEvent);

void ActionEvent::wake() {
    // The model's animator raises the clips' events; those that finish an action go on from here.
    Animator* animator = node().tryGet<Animator>();
    if (!animator) animator = node().findBelow<Animator>();
    if (!animator) return;
    animator->onClipEvent.subscribe(this, [this](const std::string& name, int value) {
        if (name == "finishAction") finishAction(value);
    });
}

void ActionEvent::finishAction(int aid) {
    if (!finishActionCallBack.empty()) finishActionCallBack.raise(aid);
}
