#pragma once

#include "engine/scene/Component.h"

struct DTalent;

/// One row of the store's talent tab: a lasting talent with its level and what it gives in all.
class TalentShopItem : public Component {
public:
    /// How a value reads on the row, by the talent's type: per cent, one decimal, plain, or nothing.
    static std::string valueText(int type, float value);

    /// Shows talent `id`; `levelBeforeGain` shows the level as it was before the last grant, for its arrival.
    void setData(int id, bool levelBeforeGain = false);
    /// Plays the particles of a quality and the arrival sound.
    void playArrival(int quality);
    /// Shows the level as it is now.
    void showLevel();

    int talentId() const { return talentId_; }

private:
    int talentId_ = 0;
};
