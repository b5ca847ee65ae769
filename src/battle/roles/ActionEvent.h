#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

/// Passes a fish model's clip events on: the animator's "finishAction" with an action id reaches whoever listens
/// (the model view, and the arena's props and roaming boss).
class ActionEvent : public Component {
public:
    Event<int> finishActionCallBack;

    /// What a clip event calls; nothing without a listener.
    void finishAction(int aid);

protected:
    void wake() override;
};
