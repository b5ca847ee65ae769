#pragma once

#include "engine/core/Input.h"
#include "engine/scene/Component.h"

inline const char* fieldNames(Key) {
    return "none space left right backspace delete home end enter escape";
}

/// Makes a key act as one more finger on the middle of its node, for as long as it is held.
class KeyBinding : public Component {
public:
    void fields(Fields& fields) override;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void readKeys();
    int finger() const { return -static_cast<int>(key_); }

    Key key_ = Key::Space;
};
