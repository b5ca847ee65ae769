#pragma once

#include <string>

#include "engine/scene/Component.h"

/// The base of every object that comes and goes often (prey, food, props, tips, effects, flying icons): instead of
/// being destroyed it is switched off and parked for the next user.
class PoolItem : public Component {
public:
    /// The pool it was made for.
    const std::string& type() const { return type_; }
    void setType(std::string type) { type_ = std::move(type); }

    /// Switching it off also sets its scale back to one and parks it; this is how game code gives an object back.
    virtual void SetActive(bool value);

private:
    std::string type_;
};
