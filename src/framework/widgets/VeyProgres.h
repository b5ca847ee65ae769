#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Image;
class LocalizationConfig;
class Toggle;

/// A bar that fills, with an optional cursor riding its end, a "left" percentage and step marks that light up as
/// the bar passes them.
class VeyProgres : public Component {
public:
    void fields(Fields& fields) override;

    /// From 0 to 1; anything else is clamped.
    void updateProgres(float progres);
    /// Marks at `num` equal steps, the last at the end.
    void setPiecewiseNum(int num);
    /// Marks at these places from 0 to 1; the first mark of the template is copied for the others.
    void setPiecewiseNum(const std::vector<float>& location);

    const std::vector<Handle<Toggle>>& marks() const { return piecewiseSignList; }

    Handle<Image> progresImage;
    bool reverse = false;
    Handle<Node> progresCursor;
    float cursorDif = 0;
    Handle<LocalizationConfig> remainingText;
    Handle<Toggle> piecewiseSign;

protected:
    void wake() override;

private:
    float progresWidth = 0;
    float progres_ = 0;
    std::vector<float> piecewiseLocation;
    std::vector<Handle<Toggle>> piecewiseSignList;
};
