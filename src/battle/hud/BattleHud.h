#pragma once

#include <vector>

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

class Image;
class Label;
class EnemyBase;
class Node;
class Obstacle;
class RoleControl;
class VeyPointer;

/// The heads-up display of a battle: the top-three board with the player's own row below it when the player is
/// fourth or lower, the eat and kill counters, the three buff bars and the kill feed. It listens to the game events
/// for the whole run and reads the match's counters from `GameConfig`.
///
/// The feed and the bars run tweens that outlive a match; at game over they are killed without their completions
/// (which would move and hide avatar widgets the next match no longer owns), and the feed and the player's avatar
/// widget hide.
///
/// Children: "Ranking/Row_1" to "Row_3" and "Ranking/RankingPlayer", each with "Rank", "Name", "Number" (labels) and
/// "Icon" (image); "EatNumber/Number", "KillNumber/Number" (labels); "PropTimer/BuffSpeedUp/SpeedUpBar",
/// "PropTimer/BuffStar/StarBar", "PropTimer/BuffMagnet/MagnetBar" (filled images); "KillAnimation/KillFeed" (whose
/// holder places it off the right edge) with "KillMan" and "BeKilled" (parents of avatar widgets) and "Kill" and
/// "BeKill" (labels); "SPointers" (one `VeyPointer` a child, the first also pointing at the survival boss).
class BattleHud : public Component {
public:
    /// How far the feed slides in, leftwards, and in what time.
    static constexpr float feedSlide = -580;
    static constexpr float feedSeconds = 1.5f;
    /// Crowns show on the top three from this match second on.
    static constexpr int crownSecond = 5;

    enum Buff { SpeedUp, Invincible, Magnet, buffCount };

    /// Fills the board from roles sorted by score, highest first.
    void updateRanking(const std::vector<RoleControl*>& ranked);
    bool isFeedShowing() const { return battleTipsing_; }
    bool isBuffRunning(Buff buff) const { return bars_[buff].tween.playing(); }
    /// Counters at zero, tweens killed, feed, bars and the player's row hidden.
    void resetHud();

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
};
