#pragma once

#include "engine/canvas/InputField.h"
#include "framework/windows/UIWindow.h"

/// The identity check's window: name, identity-card number, a check button and a quit button, in front of the lobby.
/// Once a verdict is stored it leads on to the lobby's main screen; a failed check leaves it open to try
/// again, with what the player typed kept and the hints shown afresh.
class UIrenzhen : public UIWindow {
public:
    UIrenzhen() {
        CloseLastWindow = true;
        isAction = true;
    }

    void init() override;
    void show() override;

private:
    void verify();
    void answer();
    void resetPlaceholders();

    Handle<InputField> nameInput_;
    Handle<InputField> idInput_;
};
