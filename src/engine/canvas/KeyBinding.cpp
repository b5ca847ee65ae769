/*
 * Turns one key's events into presses and releases on its node, using the negated key value as the
 * finger number.
 */
#include "engine/canvas/KeyBinding.h"

#include "engine/canvas/InputField.h"
#include "engine/canvas/Pointer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"

REGISTER_COMPONENT(KeyBinding);

void KeyBinding::fields(Fields& fields) {
    Component::fields(fields);
    fields("key", key_);
}

void KeyBinding::onEnable() {
    Scene::phase(Scene::Phase::Input).subscribe(this, [this] { readKeys(); });
}

void KeyBinding::onDisable() {
    Scene::phase(Scene::Phase::Input).unsubscribe(this);
    // Once unsubscribed, a held key's release would go unheard and leave the node pressed.
    Pointer::release(finger());
}

void KeyBinding::readKeys() {
    for (const InputEvent& event : Input::events()) {
        if (event.key != key_) continue;
        // A space typed into a name is not a sprint.
        if (event.kind == InputEvent::Kind::KeyDown && !InputField::anyEditing()) Pointer::press(node(), finger());
        // Released even while a field is being edited, since the press may have come before.
        if (event.kind == InputEvent::Kind::KeyUp) Pointer::release(finger());
    }
}
