#pragma once

#include "engine/canvas/Layout.h"

/// Children one below the other at their own sizes, from the top unless aligned otherwise.
class ColumnLayout : public Layout {
public:
    ColumnLayout() : Layout(Align::Top) {}
    void fields(Fields& fields) override;

private:
    void arrange(const std::vector<Node*>& items) override { arrangeInLine(items, 1, stretch_); }

    bool stretch_ = false;
};
