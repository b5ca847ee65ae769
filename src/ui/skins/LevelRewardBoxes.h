#pragma once

#include <array>
#include <string>

#include "engine/core/Object.h"
#include "engine/motion/Tween.h"
#include "game/rules/RuleRecords.h"

class Node;

/// The four level reward boxes under a fish's experience bar, as the skins window and the choose-fish window show
/// them: the bar filled band by band, a box that bounces while its band waits to be claimed, a bubble over each box
/// that tells what it holds, and the panel that hands the reward out. Each band is claimed once: the claim turns its
/// state to claimed before anything else can press again.
///
/// Both windows lay their parts out differently, so the owner gives the nodes; it binds the presses itself and passes
/// them on.
class LevelRewardBoxes {
public:
    static constexpr std::array<float, 4> barValueAry{0.22f, 0.49f, 0.76f, 1.0f};
    static constexpr std::array<int, 4> barLevelValue{5, 10, 15, 20};
    static constexpr int avatarReward = 19;
    static constexpr int diamondReward = 2;
    static constexpr float bubbleSeconds = 0.7f;
    static constexpr float bubbleDrop = -65;
    static constexpr int diamondFlyKind = 10;
    /// What the claimed diamonds are booked as.
    static constexpr std::string_view diamondSource = "鱼的经验奖励";

    struct Parts {
        Handle<Node> levelText;
        Handle<Node> barFill;
        std::array<Handle<Node>, 4> boxes;
        /// Bubble 1 holds "Head", the others "Number".
        std::array<Handle<Node>, 4> bubbles;
        /// With "Eff", "RewardIcon", "RewardFishHead", "AddNum", "ClickBtn", "SkinBtn".
        Handle<Node> panel;
    };

    /// The band a level belongs to: 0 up to 5, 1 to 10, 2 to 15, 3 to 20, and 0 again above.
    static int getBarIndex(int level);
    /// How full the bar stands at a level.
    static float barFill(int level);
    /// The reward of a band: from `DFish` for an ordinary fish, from its `DSkin` row for a special one.
    static AtlasReward rewardOf(int fishId, int band);

    void setParts(Parts parts) { parts_ = std::move(parts); }
    /// The bar, the level, the boxes' bouncing and the bubbles' texts of a fish; every bubble is put away.
    void refresh(int fishId);
    /// A box, 0 to 3: its bubble when the band is closed or claimed, else the reward panel.
    void pressBox(int box);
    /// Bubble n (1 to 4) rises when hidden; whichever is up falls. Nothing while one moves.
    void showBubble(int bubble);
    void resetBoxRewardAni();
    /// Opens the panel on a band; `type` 0 lets its button claim.
    void receiveReward(int band, int type);
    /// Either panel button.
    void claim();
    void hidePanel();

    bool isBubbleAni() const { return isBubbleAni_; }
    int rewardIndex() const { return rewardIndex_; }
    int receiveType() const { return receiveType_; }
    int fishId() const { return fishId_; }

private:
    void rise(Node& bubble);
    void fall(Node& bubble);
    void showBubbleDes();

    Parts parts_;
    int fishId_ = 1;
    int rewardIndex_ = 0;
    int receiveType_ = 0;
    bool isBubbleAni_ = false;
    Sequence BubbleRiseSequence;
    Sequence BubbleFallSequence;
};
