#pragma once

#include "engine/scene/Component.h"

class Label;
class VeyImageState;

/// The survival record card before a survival run: the player's segment badge and stars, name, best time and this
/// week's time. It finds its parts below "Bg" on first use.
class LiveItem : public Component {
public:
    void initLive();

private:
    void findParts();

    bool found_ = false;
    Handle<VeyImageState> segmentIcon_;
    Handle<VeyImageState> segmentLuoma_;
    Handle<Label> segmentStarLvl_;
    Handle<Label> playerName_;
    Handle<Label> bestNumber_;
    Handle<Label> thisweekNumber_;
};
