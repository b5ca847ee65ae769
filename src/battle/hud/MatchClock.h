#pragma once

#include <functional>
#include <vector>

/// The 90 seconds of a battle or party match, one tick a second: each tick counts the time down, calls the fish
/// schools, drops the props of this match's bag and the festival candy on their seconds, gives the time tips and,
/// at zero, blows the whistle once. A party harpoon match has neither schools nor props: its ticks warn of and
/// release the two harpoon bosses instead. It holds no window: the battle screen wires its hooks.
class MatchClock {
public:
    static constexpr int matchSeconds = 90;
    static constexpr int addedSeconds = 10;
    static constexpr int candyEvery = 10;
    /// The harpoon bosses are released on these seconds, each announced two seconds before.
    static constexpr int hornBossSeconds[] = {30, 60};
    static constexpr int hornBossWarning = 2;

    struct Unlocks {
        bool clock = false;
        bool gemFish = false;
        bool magnet = false;
        bool star = false;
        bool speedUp = false;
    };

    /// The bag of one match, as prop ids, by the player's unlocks; empty for any unlock out of their usual order.
    static std::vector<int> propBag(const Unlocks& unlocks);

    std::function<void(int elapsed)> onSchools;
    std::function<void(int propId)> onDropProp;
    /// Party harpoon mode: the banner goes up (`release` false) and, two seconds later, the boss of that second is
    /// released (`release` true, with the banner taken down).
    std::function<void(int elapsed, bool release)> onHornBoss;
    /// 60, 30 and 10 seconds left.
    std::function<void(int left)> onTimeTip;
    /// 5 down to 0 seconds left; `first` only at 5.
    std::function<void(int left, bool first)> onLastSeconds;
    std::function<void()> onTimeOver;
    std::function<void(int left)> onShowTime;

    /// A new match: 90 s, the given bag; `harpoon` for the party harpoon mode.
    void start(std::vector<int> bag, bool festivalCandy, bool harpoon = false);
    /// One second passed while the match runs.
    void tick();
    /// The clock pickup.
    void addTime() { countTimer_ += addedSeconds; }
    /// Overtime: the clock restarts from `seconds` and may blow its whistle again.
    void setTime(int seconds);
    void stop() { bag_.clear(); }

    int countTimer() const { return countTimer_; }
    int elapsed() const { return elapsed_; }
    const std::vector<int>& bag() const { return bag_; }

private:
    void dropProps(int elapsed);
    void hornBosses(int elapsed);
    void sendTips();

    int countTimer_ = matchSeconds;
    int elapsed_ = 0;
    bool candy_ = false;
    bool whistled_ = false;
    bool harpoon_ = false;
    std::vector<int> bag_;
};
