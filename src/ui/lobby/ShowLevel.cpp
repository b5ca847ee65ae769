#include "ui/lobby/ShowLevel.h"

#include <algorithm>

#include "engine/canvas/Image.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "game/rules/MyGlobal.h"

REGISTER_COMPONENT(ShowLevel);

void ShowLevel::fields(Fields& fields) {
    Component::fields(fields);
    fields("startStarNumber", startStarNumber);
    fields("endStarNumber", endStarNumber);
}

void ShowLevel::init(int index) {
    progressbar_ = &node().child<Image>(barPath);
    relevantLevel = index;
    relevantIndex = index - 1;
    progressbar_->setFillAmount(progress());
}

float ShowLevel::progress() const {
    const int star = MyGlobal::getPlayerStarLevel();
    if (endStarNumber < star) return 1;
    // A span of one star is reached all at once, and a star below the span shows an empty bar.
    if (endStarNumber <= startStarNumber) return star >= endStarNumber ? 1.f : 0.f;
    return std::clamp(static_cast<float>(star - startStarNumber) / static_cast<float>(endStarNumber - startStarNumber),
                      0.f, 1.f);
}
