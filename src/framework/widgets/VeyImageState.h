#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Image;
struct Picture;

/// An image that shows one of several pictures by number, as the switches and medals do. A number outside the list
/// is kept but shows nothing new.
class VeyImageState : public Component {
public:
    void fields(Fields& fields) override;

    int stateIndex() const { return _stateIndex; }
    /// Shows the picture at its own size.
    void setStateIndex(int index);
    int stateIndexNoSetNative() const { return _stateIndex; }
    void setStateIndexNoSetNative(int index);

    int _stateIndex = 0;
    std::vector<const Picture*> sprites;
    /// Keeps the image at the size its template gives it, as a counter's icon must stay.
    bool keepSize = false;
    Handle<Image> _showImage;

protected:
    void wake() override;

private:
    void showState(bool nativeSize);
};
