#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

class Animation;
class Image;
class KillStreakTips;
class Label;
class EnemyBase;
class HornBossBase;
class Node;
class Obstacle;
class RoleControl;
class VeyPointer;
class VeyPointerHorn;

/// The heads-up display of a battle: the top-three board with the player's own row below it when the player is
/// fourth or lower, the eat and kill counters, the carnival boss's gold and gem counters, the three buff bars, the
/// kill feed, the kill-streak cheers, the jaws of a bite, and in survival the gem counter with the boss and hit
/// banners. It listens to the game events for the whole run and reads the match's counters from `GameConfig`;
/// `startMatch` clears it at every match start, so nothing of one match shows in the next.
///
/// The feed and the bars run tweens that outlive a match; at game over they are killed without their completions
/// (which would move and hide avatar widgets the next match no longer owns), and the feed and the player's avatar
/// widget hide.
///
/// Children: "Ranking/Row_1" to "Row_3" and "Ranking/RankingPlayer", each with "Rank", "Name", "Number" (labels) and
/// "Icon" (image); "EatNumber/Number", "KillNumber/Number" (labels); "PropTimer/BuffSpeedUp/SpeedUpBar",
/// "PropTimer/BuffStar/StarBar", "PropTimer/BuffMagnet/MagnetBar" (filled images); "KillAnimation/KillFeed" (whose
/// holder places it off the right edge) with "KillMan" and "BeKilled" (parents of avatar widgets) and "Kill" and
/// "BeKill" (labels); "SPointers" (one `VeyPointer` a child, the first also pointing at the survival boss);
/// "BossCensus" with "GoldNumber" and "GemNumber" (labels); "KillTips" (`KillStreakTips`); "BiteEffects" (an
/// `Animation` with the clip "Bite"); "LiveHud", shown in survival only, with "GemGold/GemIcon/GemNumber" and the
/// banners "LiveEffects/boss_chuxian" and "LiveEffects/shouji" (each an `Animation` with the clip of its name).
///
/// After every update of the arrows, those shown are laid out together (`PointerLayout`): off the board, the counters
/// and the bars, off the clock, the back button and the sprint button of the screen it is part of, and apart.
class BattleHud : public Component {
public:
    /// How far the feed slides in, leftwards, and in what time.
    static constexpr float feedSlide = -580;
    static constexpr float feedSeconds = 1.5f;
    /// Crowns show on the top three once the match has run past this second.
    static constexpr int crownSecond = 5;
    /// The meal counter belongs to ordinary battles and parties; a carnival and party harpoon mode go without it.
    static bool eatCounterShown();

    enum Buff { SpeedUp, Invincible, Magnet, buffCount };

    /// Fills the board from roles sorted by score, highest first.
    void updateRanking(const std::vector<RoleControl*>& ranked);
    bool isFeedShowing() const { return battleTipsing_; }
    bool isBuffRunning(Buff buff) const { return bars_[buff].tween.playing(); }
    /// The boss-mode counters pulse from this scale.
    static constexpr float pulseScale = 0.5f;
    static constexpr float pulseSeconds = 0.3f;
    /// Each kill in a carnival is worth this many gems.
    static constexpr int gemsPerBossKill = 5;
    static constexpr float gemFlightSeconds = 0.6f;

    /// Counters at zero, tweens killed, feed, bars, tips and the player's row hidden.
    void resetHud();
    /// The panels the arrows keep off, as shown now, in the arrows' parent's units.
    std::vector<Rect> pointerPanels() const;
    /// `resetHud`, then the parts of this match's kind shown: the survival layer, or the boss counters in a carnival.
    void startMatch();

protected:
    void wake() override;

private:
    struct Bar {
        Handle<Node> widget;
        Handle<Image> fill;
        Tween tween;
    };

    void OnSomeActorVolumeChange(bool isPlayer);
    void OnPlayerKilledRole();
    void OnPartyScoreChange();
    void OnKilledRole(RoleControl* killMan, RoleControl* killedMan);
    void OnBuff(Buff buff, bool isShow, int surplusTime);
    void OnEnemyDisChange(const std::vector<EnemyBase*>& enemys);
    void OnBossDisChange(Obstacle* obstacle);
    /// An arrow for each released, living harpoon boss, in the bosses' order.
    void OnHornBossDisChange(const std::vector<HornBossBase*>& bosses);
    void arrangePointers();
    void OnInGameBiteTips(float scale, bool isShow);
    void OnLiveGetAni(int type);
    void flyGem();
    void playBanner(const char* path, const char* clip);
    void pulse(Label& label, Tween& tween);
    void playBossGoldChange();
    void playBossGemChange();
    void onGameOver();
    void showRow(Node& row, int rank, const RoleControl& role);
    Node* avatarOf(const RoleControl& role) const;
    void placeAvatar(const RoleControl& role, const char* holder);
    void hideFeed();

    Handle<Label> eatNumber_;
    Handle<Label> killNumber_;
    Handle<Node> feed_;
    Tween feedTween_;
    bool battleTipsing_ = false;
    Handle<Node> feedKiller_;
    Handle<Node> feedKilled_;
    Bar bars_[buffCount];
    std::vector<Handle<VeyPointer>> enemyPointers_;
    std::vector<Handle<VeyPointerHorn>> hornPointers_;
    Handle<KillStreakTips> killTips_;
    Handle<Animation> bite_;
    Handle<Node> bossCensus_;
    Handle<Label> bossGold_;
    Handle<Label> bossGem_;
    Tween bossGoldPulse_;
    Tween bossGemPulse_;
    Handle<Node> liveHud_;
    Handle<Label> liveGems_;
    Tween gemFlight_;
};
