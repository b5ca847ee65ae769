#pragma once

#include "engine/motion/Tween.h"
#include "framework/windows/UIWindow.h"

/// The result of a survival run: time survived, gems and food, a score with its grade, and the records it beats.
/// Opening ends the run for good and counts it once; the gems are paid by the lobby when it shows again, tripled when
/// the player watches a video. Only the first button press leaves; later ones, and a late video answer, do nothing.
class UILiveOver : public UIWindow {
public:
    /// Grade thresholds of the score: below the first is grade 0, from the last on grade 6.
    static constexpr int gradeSteps[] = {100, 150, 200, 250, 300, 350};
    static constexpr int pointsPerItem = 10;
    static constexpr int videoMultiplier = 3;
    static constexpr float recordDelay = 0.5f;
    static constexpr float recordGrowSeconds = 1;
    static constexpr float recordScale = 2;

    static int scoreOf(int gems, int food, float seconds);
    static int gradeOf(int score);

    void init() override;
    void show() override;

    /// Triple the gems by video.
    void btnCallBack_three();
    /// Back to the lobby with the gems as they are.
    void btnCallBack_one();
    /// The video's answer: watched to the end triples the gems; either way the run goes home.
    void videoAnswer(bool granted);

    int score() const { return score_; }

private:
    void leave(bool tripled);
    void countRecords(float time);

    bool left_ = false;
    bool videoAsked_ = false;
    int score_ = 0;
    Tween recordTween_;
};
