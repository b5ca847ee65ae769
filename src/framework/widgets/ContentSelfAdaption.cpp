/*
 * Splits the node's width among `num` grid columns after the layout has given it a size.
 */
#include "framework/widgets/ContentSelfAdaption.h"

#include "engine/canvas/GridLayout.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(ContentSelfAdaption);

void ContentSelfAdaption::fields(Fields& fields) {
    Component::fields(fields);
    fields("num", num);
    fields("isCentre", isCentre);
    fields("grid", grid);
}

void ContentSelfAdaption::start() {
    after(0, [this] { fit(); });
}

void ContentSelfAdaption::fit() {
    if (!grid || num <= 0) return;
    // Padding is left, top, right, bottom.
    const Vec4 padding = grid->padding();
    const Vec2 old = grid->cellSize();
    // Width 1000, side paddings of 20, spacing 10 and four columns give (1000 - 40 - 30) / 4 =
    // 232.5.
    const float width = (node().size().x - padding.x - padding.z - grid->spacing().x * static_cast<float>(num - 1)) /
                        static_cast<float>(num);
    // A zero old width has no shape to keep, so the height stays.
    grid->setCellSize({width, old.x > 0 ? width * old.y / old.x : old.y});
}
