/*
 * Works out the columns and rows, gives every item the cell's size, makes room for the whole block
 * and places the items from its start.
 */
#include "engine/canvas/GridLayout.h"

#include "engine/scene/Fields.h"

REGISTER_COMPONENT(GridLayout);

void GridLayout::fields(Fields& fields) {
    Layout::fields(fields);
    fields("cellSize", cellSize_);
    fields("columns", columns_);
}

void GridLayout::arrange(const std::vector<Node*>& items) {
    const int count = static_cast<int>(items.size());
    const Vec2 step = cellSize_ + spacing();
    int columns = columns_;
    if (columns <= 0) {
        // A grid that sets its own width has no width to fill, so it keeps to one row.
        const bool ownWidth = fittedAxes(fit()).x;
        // The last column needs no gap after it, hence the added spacing: a room of 330 with cells
        // of 100 and gaps of 10 gives 340 / 110, so 3 columns.
        columns = ownWidth ? count : static_cast<int>(std::floor((room().x + spacing().x) / step.x));
    }
    columns = std::max(columns, 1);
    const int used = std::min(count, columns);
    const int rows = (count + columns - 1) / columns;
    // Takes off the gap after the last cell; an empty grid would go below zero without the
    // maximum.
    const Vec2 content = glm::max(Vec2(used, rows) * step - spacing(), Vec2(0));

    for (Node* item : items) item->setSize(cellSize_);
    const Vec2 start = makeRoomFor(content);
    for (int i = 0; i < count; ++i) place(*items[i], start + Vec2(i % columns, i / columns) * step);
}
