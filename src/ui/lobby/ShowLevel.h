#pragma once

#include "engine/scene/Component.h"

class Image;

/// A bar of the player's way through a span of star levels: empty at the first star of the span, full at its last.
class ShowLevel : public Component {
public:
    static constexpr const char* barPath = "LevelShow/LevelBar";

    void fields(Fields& fields) override;

    /// Takes the bar for step `index` of a list and fills it from the star level as it stands.
    void init(int index);
    /// The part of the span reached, from 0 to 1.
    float progress() const;

    int relevantLevel = 0;
    int relevantIndex = 0;
    int startStarNumber = 0;
    int endStarNumber = 0;

private:
    Handle<Image> progressbar_;
};
