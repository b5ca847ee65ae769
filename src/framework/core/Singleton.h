#pragma once

#include "engine/core/Object.h"

/// Base of a plain manager with one instance, made and set up on first use and kept for the whole run.
template <class T>
class Singleton : public Object {
public:
    static T& Instance() {
        static T* const instance = make();
        return *instance;
    }

protected:
    /// Runs once, before anyone else can see the instance.
    virtual void Init() {}

private:
    static T* make() {
        T* made = new T;
        static_cast<Singleton*>(made)->Init();
        return made;
    }
};
