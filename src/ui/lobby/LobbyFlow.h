#pragma once

#include <functional>

/// The lobby's rules between matches: which pop-ups a show queues, the system unlock a star level brings, and the
/// road into a match (save, counters, the map). The window `UIMain` runs it and draws the result; it holds the run's
/// state, which lasts as long as the window.
class LobbyFlow {
public:
    /// How the queue filling ended.
    enum class QueueEnd {
        /// The player has not got far enough for pop-ups: the queue stays as it was.
        Untouched,
        /// After a plain party match: the party lobby opens and the queue stays closed.
        PartyLobby,
        /// The queue is open.
        Opened,
    };

    /// Loads a map by id; the application fills it in. Until then a match start loads nothing.
    static inline std::function<void(int mapId)> loadMap;

    /// Fills the pop-up queue for this show and says how it ended.
    QueueEnd mainPush();
    /// Queues the system a new star level opens, unless it is open already; true when it did.
    bool segmentUnlock();
    /// Saves, counts the start and loads the match's map; answers the map id.
    int startMatch(int matchType);

    /// A party match's candy is the party lobby's to hand out. A show that does not open the party lobby (a tutorial
    /// step took it) pays it here instead, so the next match cannot clear it unpaid. Only after a party match.
    static void payPartyCandy();

    /// Whether today's sign-in can still be taken.
    static bool signInAllowed();

    int mapIndex() const { return mapIndex_; }
    /// Values above 2 wrap to 1.
    void setMapIndex(int index) { mapIndex_ = index > 2 ? 1 : index; }

    /// False until a show got past the tutorial: the next show is then the run's first.
    bool isFirstLogin = false;
    /// The star level as the last battle or party match began.
    int curPlayerSegment = 0;
    /// Pass rewards wait for the lobby tick to hand them out.
    bool isHavePassCheckReissue = false;

private:
    void firstShowEntries(bool& plainShow);
    void afterMatchEntries(bool& plainShow);
    static bool queueLoot();
    static void queueOfflineIncome(bool firstShow);

    int mapIndex_ = 2;
};
