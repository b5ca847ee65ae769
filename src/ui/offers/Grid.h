#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

/// One track card of the pass track chooser, on one of three seats: the centre seat shows it larger.
class Grid : public Component {
public:
    static constexpr int centreSeat = 0;
    static constexpr int leftSeat = 1;
    static constexpr int rightSeat = 2;

    void fields(Fields& fields) override;

    /// Records the seat and snaps the card to that seat's scale.
    void setSeatIndex(int index);
    int getCurrentIndex() const { return SeatIndex; }
    int getPassCheckId() const { return PassCheckId; }

    int PassCheckId = 1;
    int SeatIndex = 0;
    Vec3 narrowValue{0.7f, 0.7f, 0.7f};
    Vec3 defaultValue{0.9f, 0.9f, 0.9f};
};
