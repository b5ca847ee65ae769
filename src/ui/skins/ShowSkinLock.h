#pragma once

#include "engine/scene/Component.h"

/// A lock mark on the window that follows a skin the player does not own across the screen, as the carousel moves
/// it. The window keeps a pool of them and hands each locked slot to the first one free.
class ShowSkinLock : public Component {
public:
    void setTarget(Node* target);
    void hideLock();
    bool getIsUse() const { return isUseing; }
    Node* target() const { return target_.get(); }

protected:
    void lateUpdate() override;

private:
    bool isUseing = false;
    Handle<Node> target_;
};
