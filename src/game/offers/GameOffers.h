#pragma once

#include "framework/core/MBSingleton.h"

/// Turns a taken offer into goods: every offer button of the shop and its offer windows passes its `DShop` id here.
/// The grant sets the record's ownership flags and queues the reward pop-ups; nothing reaches the player on screen
/// from here. Offers are free, so any offer may be taken again; only the first take of a diamond pack is tripled.
///
/// It also starts the daily VIP and SVIP perks, at most once a kind in a run: for a perk held at start through
/// `RunHeldPerks`, else at the first grant of that kind.
class GameOffers : public MBSingleton<GameOffers> {
public:
    /// The same as `Instance()`, under the name the offer buttons know.
    static GameOffers* MGameOffers() { return Instance(); }

    /// Grants the offer. An id without a row, or whose kind does not match its branch, grants nothing.
    void OnOfferTaken(int id);
    /// The perk flag is set; the daily check runs on the first grant of the kind in this run.
    void OnBuyStateVIP();
    void OnBuyStateSVIP();
    /// Once a run, at the lobby's first show: the daily check of every perk the player already holds.
    void RunHeldPerks();

    int thisGameGetVIPCount = 0;
    int thisGameGetSVIPCount = 0;

private:
    void grantVip();
    void grantSvip();
    void grantGoods(int id, int takenCount);
    void grantDiamondPack(int id, int takenCount);

    bool heldPerksRun_ = false;
};
