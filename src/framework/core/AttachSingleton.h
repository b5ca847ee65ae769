#pragma once

#include "engine/scene/Component.h"

/// Base of a component that a scene places by hand and that registers itself; the last one to wake wins.
template <class T>
class AttachSingleton : public Component {
public:
    /// Null before one has woken.
    static T* Instance() { return static_cast<T*>(instance.get()); }

protected:
    void wake() override { instance = this; }
    void onDestroy() override { instance = nullptr; }

private:
    static inline Handle<Component> instance;
};
