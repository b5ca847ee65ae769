/*
 * Keeps a track card's seat and scale in step, provided the seat is changed through setSeatIndex;
 * writing SeatIndex directly leaves the scale as it was.
 */
#include "ui/offers/Grid.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

REGISTER_COMPONENT(Grid);

void Grid::fields(Fields& fields) {
    fields("PassCheckId", PassCheckId);
    fields("SeatIndex", SeatIndex);
    fields("narrowValue", narrowValue);
    fields("defaultValue", defaultValue);
}

void Grid::setSeatIndex(int index) {
    SeatIndex = index;
    node().setLocalScale(index == centreSeat ? defaultValue : narrowValue);
}
