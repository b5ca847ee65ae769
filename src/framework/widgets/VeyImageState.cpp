/*
 * Shows the picture a number selects. Both setters store the number and go through `showState`,
 * differing only in whether the image may take the picture's size.
 */
#include "framework/widgets/VeyImageState.h"

#include "engine/canvas/Image.h"
#include "engine/render/Picture.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(VeyImageState);

void VeyImageState::fields(Fields& fields) {
    Component::fields(fields);
    fields("stateIndex", _stateIndex);
    fields("sprites", sprites);
    fields("showImage", _showImage);
    fields("keepSize", keepSize);
}

void VeyImageState::wake() {
    // An image set in the template wins over the node's own.
    if (!_showImage) _showImage = node().tryGet<Image>();
    setStateIndex(_stateIndex);
}

void VeyImageState::setStateIndex(int index) {
    _stateIndex = index;
    showState(true);
}

void VeyImageState::setStateIndexNoSetNative(int index) {
    _stateIndex = index;
    showState(false);
}

void VeyImageState::showState(bool nativeSize) {
    // With three pictures, 0 to 2 are shown; another number leaves the old picture up.
    if (!_showImage || _stateIndex < 0 || _stateIndex >= std::ssize(sprites)) return;
    _showImage->setPicture(sprites[_stateIndex]);
    if (nativeSize && !keepSize) _showImage->setNativeSize();
}
