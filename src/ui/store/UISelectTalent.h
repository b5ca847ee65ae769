#pragma once

#include <array>
#include <functional>
#include <vector>

#include "framework/data/rows/DTalent.h"
#include "framework/windows/UIWindow.h"

/// The talent draw: three talents, each in a quality, of which the player keeps one, once or doubled for a video.
/// Up to three re-rolls an opening, each for a video; after a re-roll one of the three is always purple.
///
/// Talents leave a pool as they are drawn, so none repeats until the pool runs low and is filled again; the pool lives
/// as long as the window, that is for the run. The drawn set is stored in the player record, so a draw left open shows
/// the same three next time. The window has no close button: it closes through a grant.
class UISelectTalent : public UIWindow {
public:
    enum Quality : int { Blue = 0, Purple = 1, Gold = 2 };

    static constexpr int choices = 3;
    static constexpr int rerollsPerOpening = 3;
    /// The pool is filled again when no more than this many ids are left.
    static constexpr int refillBelow = 5;
    static constexpr int talentCount = 10;
    /// Talents up to this id are lasting; 9 pays gold and 10 diamonds at once.
    static constexpr int lastLasting = 8;
    static constexpr int goldTalent = 9;
    static constexpr int gemTalent = 10;
    /// Talent 7 takes a tenth of its number off.
    static constexpr int slowingTalent = 7;
    /// The gold talent's number is a hundredth of the seconds of income it pays; shown in hours.
    static constexpr float goldTalentHour = 360000;
    static constexpr int goldValueType = 7;
    /// Rolls from 0 to 99: below the first gold, below the second purple.
    static constexpr int goldBelow = 3;
    static constexpr int purpleBelow = 19;
    static constexpr int fixedSetGuide = 11;
    static constexpr int passGuide = 22;

    /// The quality of a roll from 0 to 99.
    static int qualityOfRoll(int roll);
    /// What a grant adds to a lasting talent's value, for the quality's number.
    static float valueGain(int talentId, float number, bool doubled);
    /// The levels a grant adds.
    static int levelGain(int quality, bool doubled);
    /// The choice's text argument: the quality's number, in hours for the gold talent.
    static std::string shownValue(const DTalent& talent, int quality);

    /// Opens the draw: a new set unless one is stored.
    void show() override;
    /// Gives the lobby its bar back, once, however the draw closes.
    void close() override;
    /// Draws three new talents and stores them.
    void refreshTalent();
    /// Re-rolls for a video, while re-rolls are left.
    void reroll();
    /// Shows the grant panel for choice 0, 1 or 2.
    void choose(int slot);
    /// Grants the chosen talent; doubled asks for a video first.
    void grant(bool doubled);

    const std::vector<int>& pool() const { return randomArray; }
    const std::vector<SelectData>& drawn() const { return useArray; }
    int rerollsLeft() const { return thisNumber; }
    int curChoiceTalent = -1;

private:
    void init() override;
    void showChoice(int slot);
    void applyGrant(bool doubled);
    void afterGrant(int talentId, int quality);
    void showVideoIcons();

    std::vector<int> randomArray;
    std::vector<SelectData> useArray;
    int lookAdNumber = 0;
    int thisNumber = rerollsPerOpening;
    bool granting_ = false;
};
