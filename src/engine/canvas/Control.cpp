/*
 * Works out whether a control may act and whether it looks greyed; a locked Group affects only the
 * first of these here.
 */
#include "engine/canvas/Control.h"

#include "engine/canvas/Group.h"
#include "engine/scene/Fields.h"

void Control::fields(Fields& fields) {
    Component::fields(fields);
    fields("interactable", interactable_);
    fields("dims", dims_);
}

void Control::narrow(CanvasContext& context) const {
    if (!interactable_ && dims_) context.grey = true;
}

bool Control::usable() const {
    if (!running() || !interactable_) return false;
    // Starts at the control's own node, so a Group beside it counts too. One locked Group at any
    // height is enough.
    for (const Node* node = &this->node(); node; node = node->parent()) {
        for (const Component* component : node->components()) {
            const auto* group = dynamic_cast<const Group*>(component);
            if (group && group->running() && !group->interactable()) return false;
        }
    }
    return true;
}
