#pragma once

#include <string>

class Node;
class Touch;

/// Clears the screen down to the lobby as a player in a hurry would: it taps the button that the tutorial's step on
/// screen points at, or else the way out of the window in front, until only the lobby is left. It only ever taps,
/// through the same hit testing as `tap`, so a window goes only if its own button takes it away.
///
/// A window is one of the stack, or the advert card, which lies over them all; one in front of the tutorial step's
/// button goes before the step is followed. The way out of a window is, in this order, among the buttons that a
/// touch can reach (not those under a panel of the window): one tagged "Dismiss" in the window's template, or else one
/// whose name has one of the words of `exitWords` (camel case and digits split words: "BtnClose", "closeBtn" and
/// "NoBtn" all count, "NoviceGiftBtn" does not), the earlier word preferred.
class Dismiss {
public:
    static constexpr const char* tag = "Dismiss";
    /// In order of preference.
    static constexpr const char* exitWords[] = {"close",    "skip", "later", "no",   "claim", "collect", "receive",
                                                "continue", "next", "ok",    "back", "get",   "free"};
    /// All taps of one `dismiss`; more means something keeps opening.
    static constexpr int mostTaps = 60;
    /// Taps in a row on one button while its window stays up.
    static constexpr int mostTapsOnOne = 8;

    explicit Dismiss(Touch& finger) : finger_(finger) {}

    /// Throws a Fault that names the window when one will not go, has no way out, or the lobby does not come.
    void run();

    /// What `run` would tap next: the button, and the window in front (none for a tutorial step's target). Neither
    /// when the lobby is bare; no button when the window in front shows no way out.
    struct Next {
        Node* button = nullptr;
        Node* window = nullptr;
    };
    static Next next();

private:
    Touch& finger_;
};
