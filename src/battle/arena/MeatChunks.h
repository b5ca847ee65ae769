#pragma once

#include "engine/scene/Component.h"

/// One chunk of a meat drop: inedible for the first second, so the killer's own bite does not take it at once.
class MeatChunks : public Component {
public:
    static constexpr float InedibleSeconds = 1;

    void setMeatChunks(int blood);
    /// The life it gives.
    int getMeatChunks() const { return addBlood_; }
    bool getIsCanEat() const { return isCanEat_; }

private:
    int addBlood_ = 0;
    bool isCanEat_ = false;
};
