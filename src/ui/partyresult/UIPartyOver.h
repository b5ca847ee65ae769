#pragma once

#include <array>

#include "engine/motion/Tween.h"
#include "framework/numbers/BigInt.h"
#include "framework/windows/UIWindow.h"

struct DHorn;

/// The result of a party match. Opening ends the match for good and pays at once: the match score onto the league
/// score, trophies by place (3, 2, 1 for places 1 to 3), gold for the time played and the kills, and a party game
/// towards the first weapon still locked behind games. One video doubles the trophies and the gold. From here the
/// player goes back to the party lobby or straight into another party match; only the first of those presses counts.
class UIPartyOver : public UIWindow {
public:
    static constexpr int lobbyMap = 0;
    static constexpr int partyMatch = 3;
    static constexpr int medalStates = 4;
    /// The weapons whose unlock the window draws, in the order of its groups.
    static constexpr std::array<int, 3> drawnHorns = {5, 6, 7};
    static constexpr float recordGrowSeconds = 0.25f;
    static constexpr float recordSettleSeconds = 1;
    static constexpr float recordScale = 2;
    static constexpr float barSeconds = 0.5f;
    static constexpr float barHelperX = 100;
    static constexpr float fullSwapSeconds = 1;

    /// Trophies for a place from 1.
    static int cupsFor(int place);
    /// The medal picture for a place from 1: gold, silver, bronze, then the plain one.
    static int medalFor(int place);
    /// The first weapon, by id, that is still locked behind party games; null when none is left.
    static const DHorn* hornInUnlock();

    void init() override;
    /// Reads the place and score of the player's fish from the match's roles, then pays and shows.
    void show() override;
    /// The same for a given place from 1 and match score.
    void showResult(int place, int score);

    /// Back to the party lobby.
    void OnClickGoon();
    /// Doubles the trophies and the gold by video.
    void OnClickDouble();
    /// Straight into another party match.
    void OnClickAgain();

    int cupNumber() const { return cupNumber_; }
    const BigInt& curIncome() const { return curIncome_; }
    /// The bar mark runs from -LimitValue (none) to +LimitValue (all the games played).
    float LimitValue = 80;

    void fields(Fields& fields) override;

protected:
    void onDisable() override;

private:
    void endMatch();
    void showPlace(int place);
    void countScore(int score);
    void payCups(int place);
    void payGold();
    void countMatch();
    void showHornProgress();
    void advanceHorn(const DHorn& row, Node* group);
    void showFull(Node* animation);
    void doubled();
    /// Leaving takes the first press; later ones, and a video's late answer, do nothing.
    bool leave();

    int cupNumber_ = 0;
    BigInt curIncome_;
    bool left_ = false;
    bool videoAsked_ = false;
    bool doubled_ = false;
    Tween recordTween_;
    Tween helperTween_;
    Tween barTween_;
};
