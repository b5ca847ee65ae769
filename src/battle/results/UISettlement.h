#pragma once

#include <vector>

#include <string>

#include "engine/motion/Tween.h"
#include "framework/numbers/BigInt.h"
#include "framework/windows/UIWindow.h"

/// The result window of a battle match, in two stages: the result panel (title, segment experience, carnival bar),
/// then the income panel with the lucky needle, whose band multiplies the income for a video.
///
/// Opening counts everything the match earned except the gold: bot-difficulty counters, fish and segment experience,
/// carnival bar, tasks and one analytics event. The gold is paid by the claim, once: after the first claim, a second
/// press of any button, or a late video answer once the match is over, does nothing.
class UISettlement : public UIWindow {
public:
    /// Needle angles (degrees, 0 to 180) at which each band ends; a bound belongs to the band below it.
    static constexpr float bandEnds[] = {69.5f, 100.f, 129.7f};
    /// Income in percent for the four bands, in band order.
    static constexpr int bandMultipliers[] = {200, 500, 150, 300};
    static constexpr float sweepSeconds = 1.f;
    static constexpr float panelDelay = 1.5f;
    static constexpr float videoDelay = 0.5f;
    /// The longest the result panel stays before the income follows by itself: the segment bar's wait, its two
    /// fills on a level-up, the carnival bar and the pause after it.
    static constexpr float incomeAfter = 0.8f + 0.5f + 0.5f + 0.5f + panelDelay;
    /// Carnival matches a full carnival bar opens.
    static constexpr int carnivalPlays = 2;
    /// The carnival bar's level mark: its local y for a progress p is min(p, 1) x travel + empty.
    static constexpr float carnivalTravel = 550.f;
    static constexpr float carnivalEmpty = -250.f;
    static float carnivalMarkY(float progress);

    /// The band (0 to 3) under a needle angle.
    static int bandAt(float angle);
    static int multiplierAt(float angle) { return bandMultipliers[bandAt(angle)]; }

    /// `type` 1 finished alive, 2 died; `rank` from 1; `isNew` resumes the settlement of the battle before a carnival.
    void Show(int type, int rank, bool isNew);

    /// The buttons, callable from tests and the driver.
    void btnCallBack_extra();
    void btnCallBack_one();
    void OnClickPower();
    void btnCallBack_overUnit();
    void btnCallBack_skinOver();
    /// Plays the carnival match a full bar offers, for a video.
    void btnCallBack_carnival();
    /// The carnival video's success: the bonus match starts on the same map.
    void startCarnival();
    /// What "LuckBtn" does once a video can play: freezes the needle and asks for the video after a moment.
    void stopNeedle();
    /// The needle video's answer. Taken once per stop, and never after the claim.
    void videoAnswer(bool granted);

    float needleAngle() const;
    bool needleSweeping() const { return sweep_.playing(); }
    bool incomePanelShown() const;

    BigInt thisGameIncome;
    bool isCanClose = true;
    float carnivalBar = 0;
    /// Set in the template: every opening switches the lights on and the dark covers off.
    std::vector<Handle<Node>> Handlight;
    std::vector<Handle<Node>> Handdark;
    /// The sparkle of a carnival bar that has just filled.
    Handle<Node> growUpEff;

    void fields(Fields& fields) override;

private:
    /// The match's meals and kills under the segment bar.
    void showSummary();
    /// The carnival's play and skip buttons, which take the summary's place.
    void showCarnivalOffer(bool shown);
    void init() override;
    void onDisable() override;

    void countIncome(int rank);
    void countSegment(int rank);
    /// The current and the next star's segment pictures and numbers, from the record as it stands.
    void refreshSegments();
    void animateCarnival();
    /// Opens the rating prompt over the result, at most once a day, from the day after the first login on.
    void askForRating();
    /// Pulses the flash over one band (0 to 3); -1 hides them all.
    void flashBand(int band);
    void offerCarnival();
    /// Shows and plays the full bar's sparkle, or hides it.
    void playGrowUp(bool shown);
    void resetNeedle();
    void launchNeedle();
    void refreshIncomeText();
    Node& hand() const;

    Tween sweep_;
    /// False from opening until the claim: the claim pays once per settlement.
    bool claimed_ = true;
};
