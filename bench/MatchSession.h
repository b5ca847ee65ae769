#pragma once

#include <filesystem>
#include <string>
#include <vector>

class Driver;

/// The whole game in this process on the driver's virtual time, from a new profile of a returning player, for
/// measuring what a match costs. One per run: the game's state lives in statics.
class MatchSession {
public:
    static MatchSession& instance();

    /// One driver command, such as {"tap", "UIBattle/BackBtn"}.
    void run(const std::vector<std::string>& words);
    /// From the lobby to a match whose countdown is over.
    void enterMatch();
    /// Back to the lobby from a running match, by its back button.
    void leaveMatch();
    /// A whole battle from the lobby's button, played by the driver's autoplay to the whistle, its overtime declined
    /// and its income collected, back in the lobby. The seconds of the match itself, countdown to whistle.
    double playBattle();
    /// The rest of `playBattle` from a match whose countdown is over.
    double finishBattle();

private:
    MatchSession();

    std::filesystem::path profile_;
    Driver* driver_ = nullptr;
};
