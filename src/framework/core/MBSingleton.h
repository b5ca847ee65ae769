#pragma once

#include "engine/scene/Component.h"

/// The persistent node "AllManage" that carries every MBSingleton; made on first use.
Node& allManageNode();

/// Base of a manager that is a component, added to "AllManage" on first use. Once destroyed it is never made again.
template <class T>
class MBSingleton : public Component {
public:
    /// Null only after the component was destroyed, which is at exit.
    static T* Instance() {
        if (!instance && !isDestroy) allManageNode().add<T>();
        return static_cast<T*>(instance.get());
    }

protected:
    // Registered ahead of waking, so that a manager's own wake-up can reach Instance.
    MBSingleton() { instance = this; }

    void onDestroy() override {
        instance = nullptr;
        isDestroy = true;
    }

private:
    static inline Handle<Component> instance;
    static inline bool isDestroy = false;
};
