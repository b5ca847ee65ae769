#pragma once

#include "engine/scene/Component.h"

/// The currency bar at the top of the lobby: gold (or party coins in the party lobby) and gems. It is drawn in front
/// of the windows or behind them, and takes touches only while no window covers the lobby.
class Hierarchy : public Component {
public:
    static constexpr int defaultOrder = 26;
    static constexpr int lowOrder = 20;

    /// `inFront` puts the bar over the windows; `partyCoins` shows party coins in place of gold.
    void OnShowPartyMoney(bool inFront, bool partyCoins);
    void OnOpenRoad(bool open);
    void OnOpenSkinUI(bool open);
    void OnPartyMoneyChange(int value);
    void OnHeadFrameChange(int headFrame);

protected:
    void wake() override;
};
