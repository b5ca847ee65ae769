/*
 * Stores what a chunk is worth and makes it edible once a timer runs out.
 */
#include "battle/arena/MeatChunks.h"

REGISTER_COMPONENT(MeatChunks);

void MeatChunks::setMeatChunks(int blood) {
    isCanEat_ = false;
    addBlood_ = blood;
    after("edible", InedibleSeconds, [this] { isCanEat_ = true; });
}
