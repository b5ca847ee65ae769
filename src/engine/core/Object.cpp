/*
 * Keeps the small counted record through which handles learn that their object is gone:
 * destruction nulls its pointer, and the last user frees it.
 */
#include "engine/core/Object.h"

#include "engine/core/Fault.h"

Object::~Object() {
    cutLifeline();
    if (lifeline_) release(lifeline_);
}

Object& Object::forever() {
    static Object* const object = new Object;
    return *object;
}

Object::Lifeline* Object::lifeline() const {
    // Made on first demand; the count of 1 is the object's own share.
    if (!lifeline_) lifeline_ = new Lifeline{const_cast<Object*>(this), 1};
    return lifeline_;
}

void Object::release(Lifeline* lifeline) {
    if (--lifeline->users == 0) delete lifeline;
}

void Object::failDeadHandle(bool wasSet) {
    throw Fault(wasSet ? "a handle was used after its object was destroyed" : "an empty handle was used");
}

void Object::cutLifeline() {
    if (lifeline_) lifeline_->object = nullptr;
}
