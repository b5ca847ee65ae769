/*
 * Adds a sound to the base button's click.
 */
#include "framework/widgets/VeySoundButton.h"

#include "engine/audio/AudioClip.h"
#include "engine/canvas/PointerEvent.h"
#include "engine/scene/Fields.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundName.h"

REGISTER_COMPONENT(VeySoundButton);

void VeySoundButton::fields(Fields& fields) {
    Button::fields(fields);
    fields("isMute", isMute);
    fields("clickSound", clickSound);
}

void VeySoundButton::onPointerClick(const PointerEvent& event) {
    // Other pointer buttons cause neither the click nor the sound.
    if (event.button != PointerButton::Primary) return;
    Button::onPointerClick(event);
    // Checked after the base click, so muting silences the sound but the click still counts.
    if (isMute) return;
    SoundManager& sound = SoundManager::Manage();
    if (clickSound) {
        sound.playEffect(clickSound);
    } else {
        sound.playEffect(SoundName::Button);
    }
}
