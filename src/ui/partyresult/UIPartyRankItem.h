#pragma once

#include "engine/scene/Component.h"
#include "ui/partyresult/UIPartyRank.h"

struct UDPartyRank;
class Image;
class Label;
class VeyImageState;

/// One row of the party league's table: the medal and its light for the first three places, else the place, then
/// the flag, the name and the league score. The player's row is named and flagged from the record, a rival's from
/// its `DCountryName` row.
class UIPartyRank::Item : public Component {
public:
    static constexpr int medals = 3;

    /// Fills the row for place `index` + 1.
    void fill(int index, const UDPartyRank& row);

private:
    void find();

    bool found_ = false;
    Handle<Node> firstLight;
    Handle<VeyImageState> medal;
    Handle<Label> rankText;
    Handle<Image> country;
    Handle<Label> playerName;
    Handle<Label> score;
};
