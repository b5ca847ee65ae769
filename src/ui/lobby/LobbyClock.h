#pragma once

#include <string>

/// The lobby's timers, counted once a lobby second: the income speed-up, the treasure box, the limited gift's offer
/// and cool-down, and the re-arming of the cloud buttons. Time spent in a match or away is taken off them when the
/// lobby shows again. It keeps the run's counters; the persistent ones live in the player's record.
class LobbyClock {
public:
    static constexpr int treasureBoxPeriod = 300;
    /// Seconds after a use until a cloud button works again.
    static constexpr int cloudRearmSeconds = 181;
    static constexpr int freeSpeedUpSeconds = 30;
    static constexpr int paidSpeedUpSeconds = 120;

    /// What a step of the limited gift does to its button.
    enum class GiftStep {
        /// Hidden, and the cycle goes on.
        Hide,
        /// On offer: the button may show, with `giftCountdown()`.
        Offer,
        /// The gift was taken; the cycle ends for good.
        Stop,
    };

    /// A lobby second of the box timer; true when a box is due now.
    bool countTreasureBox();
    /// A lobby second of both cloud counters.
    void countCloud();
    /// A lobby second of the running speed-up; the record's setter ends it at 0.
    static void countSpeedUp();
    /// Starts or lengthens the speed-up by `seconds` when above 0, else by the free or the paid length. Every start
    /// uses up a free one. Answers the seconds added.
    static int startSpeedUp(int seconds);

    /// Starts the limited gift's cycle, with the time gone by since it last ran taken off.
    void runLimitGift(int elapsedSeconds);
    GiftStep stepLimitGift();
    /// The time left of the offer, as the button shows it.
    static std::string giftCountdown();

    /// The last match's whole seconds: survival time for survival, the battle time otherwise (0 before any).
    static int lastMatchSeconds();
    /// After a match: the box comes that much nearer and the speed-up loses it.
    void takeMatchTime(int seconds);

    int treasureBoxTimer = 0;
    int counttimeUpload = 0;
    int counttimeDownload = 0;
    bool isCounttimeToLimitGift = false;
};
