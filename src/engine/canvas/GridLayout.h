#pragma once

#include "engine/canvas/Layout.h"

/// Children in equal cells, row by row.
class GridLayout : public Layout {
public:
    GridLayout() : Layout(Align::Top) {}
    void fields(Fields& fields) override;

    Vec2 cellSize() const { return cellSize_; }
    void setCellSize(Vec2 size) { cellSize_ = size; }
    /// 0 is as many as fit.
    int columns() const { return columns_; }
    void setColumns(int columns) { columns_ = columns; }

private:
    void arrange(const std::vector<Node*>& items) override;

    Vec2 cellSize_{100};
    int columns_ = 0;
};
