#pragma once

#include "engine/scene/Component.h"

/// Of the toggles below its node, at most one is on.
class ToggleGroup : public Component {
public:
    void fields(Fields& fields) override;

    /// Whether a tap can switch off the one that is on.
    bool allowsNone() const { return allowsNone_; }

private:
    bool allowsNone_ = false;
};
