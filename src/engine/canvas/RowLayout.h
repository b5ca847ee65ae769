#pragma once

#include "engine/canvas/Layout.h"

/// Children side by side at their own sizes, centred unless aligned otherwise.
class RowLayout : public Layout {
public:
    RowLayout() : Layout(Align::Center) {}
    void fields(Fields& fields) override;

private:
    void arrange(const std::vector<Node*>& items) override { arrangeInLine(items, 0, stretch_); }

    bool stretch_ = false;
};
