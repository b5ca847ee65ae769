#pragma once

#include "engine/scene/Component.h"

/// One entry of the settings' country list: its flag's button chooses the country it stands for.
class CountryItem : public Component {
public:
    void fields(Fields& fields) override;

    /// Stores the entry's country as the player's and tells the game.
    void OnClickCountry();

    /// The flag's number, from 1.
    int CountryIndex = 1;

protected:
    void wake() override;
};
