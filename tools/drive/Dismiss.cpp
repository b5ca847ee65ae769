#include "drive/Dismiss.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <vector>

#include "drive/Frames.h"
#include "drive/Shown.h"
#include "drive/Touch.h"
#include "engine/canvas/Control.h"
#include "engine/canvas/PointerArea.h"
#include "engine/core/Fault.h"
#include "engine/scene/Node.h"
#include "framework/data/rows/DGuide.h"
#include "framework/windows/UIWindow.h"
#include "game/tutorial/GuideManage.h"
#include "services/standins/UIAdCard.h"

namespace {

constexpr std::string_view lobbyWindow = "UIMain";
/// Long enough for a window to finish growing and for the pop-up queue to open the next one.
constexpr double settleSeconds = 0.6;
/// The lobby counts as bare once nothing has come up in front of it for this long.
constexpr double quietSeconds = 2;
/// How long a window in front may take to bring out its way out, or to go by itself: the party revive has no button
/// to refuse it, and leaves after its titles (0.3 s), its count (5 s) and its slide (1 s).
constexpr double wayOutWait = 8;
/// How long a missing lobby is waited for, as after a match.
constexpr double lobbyWait = 20;

/// "BtnClose" is btn and close, "NoBtn" no and btn, "Scroll View" scroll and view.
std::vector<std::string> wordsOf(std::string_view name) {
    std::vector<std::string> words;
    std::string word;
    const auto end = [&] {
        if (!word.empty()) words.push_back(std::exchange(word, {}));
    };
    for (size_t i = 0; i < name.size(); ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        if (!std::isalpha(c)) {
            end();
            continue;
        }
        // An upper-case letter starts a word unless it follows another and no lower-case one follows it ("ADButton").
        const bool upper = std::isupper(c);
        const bool afterUpper = i > 0 && std::isupper(static_cast<unsigned char>(name[i - 1]));
        const bool beforeLower = i + 1 < name.size() && std::islower(static_cast<unsigned char>(name[i + 1]));
        if (upper && (!afterUpper || beforeLower)) end();
        word.push_back(static_cast<char>(std::tolower(c)));
    }
    end();
    return words;
}

bool usableButton(const Node& node) {
    const Control* control = node.tryGet<Control>();
    return control && control->usable() && Shown::isShown(node);
}

/// The windows shown over the lobby, the front one last. The advert card lies over every window.
std::vector<Node*> windowsInFront() {
    std::vector<Node*> windows;
    std::vector<Node*> cards;
    for (Node* node : Shown::all()) {
        if (node->tryGet<UIAdCard>()) {
            cards.push_back(node);
        } else if (node->tryGet<UIWindow>() && node->name() != lobbyWindow) {
            windows.push_back(node);
        }
    }
    windows.insert(windows.end(), cards.begin(), cards.end());
    return windows;
}

bool lobbyShown() {
    const Node* lobby = Shown::find(lobbyWindow);
    return lobby && Shown::isShown(*lobby) && lobby->tryGet<UIWindow>();
}

/// The step's button, from the windows' parent, with the "(Clone)" that instances once carried dropped.
Node* tutorialTarget() {
    const DGuide* step = GuideManage::Instance().Guide();
    if (!step || step->btnPath.empty() || step->btnPath == "0") return nullptr;
    std::string path = step->btnPath;
    for (size_t at; (at = path.find("(Clone)")) != std::string::npos;) path.erase(at, 7);
    // A card the step points at is no button; the overlay brings out its own button for that.
    Node* target = Shown::find(path);
    return target && usableButton(*target) ? target : nullptr;
}

Node* wayOut(const Node& window) {
    std::vector<Node*> buttons;
    // A button that a panel of the window covers is no way out while the panel is up: the panel's own is.
    for (Control* control : window.allBelow<Control>()) {
        if (usableButton(control->node()) && Touch::canTouch(control->node())) buttons.push_back(&control->node());
    }
    for (Node* button : buttons) {
        if (button->tag() == Dismiss::tag) return button;
    }
    for (const char* exit : Dismiss::exitWords) {
        for (Node* button : buttons) {
            const std::vector<std::string> words = wordsOf(button->name());
            if (std::ranges::find(words, std::string_view(exit)) != words.end()) return button;
        }
    }
    return nullptr;
}

/// An open list of choices lies over everything with a sheet of its own (the canvas's "Blocker", there only while a
/// list is open) that closes it at a tap beside the list; a player taps there before anything else.
Node* openListBlocker() {
    for (Node* node : Shown::all()) {
        if (node->name() == "Blocker" && node->tryGet<PointerArea>()) return node;
    }
    return nullptr;
}

}  // namespace

Dismiss::Next Dismiss::next() {
    if (Node* blocker = openListBlocker()) return {blocker, nullptr};
    const std::vector<Node*> windows = windowsInFront();
    // A window opened over the step's button goes first, as a player would close it to get back to the lesson.
    Node* target = tutorialTarget();
    if (target && (windows.empty() || Touch::canTouch(*target))) return {target, nullptr};
    if (windows.empty()) return {};
    return {wayOut(*windows.back()), windows.back()};
}

void Dismiss::run() {
    int taps = 0;
    int tapsOnOne = 0;
    const Node* lastTapped = nullptr;
    for (;;) {
        Frames::pass(settleSeconds);
        Next now = next();
        if (!now.button && now.window) {
            // Some windows bring out their way out after a moment.
            const Node* window = now.window;
            if (Frames::until([&now] { return (now = next()).button || !now.window; }, wayOutWait)) continue;
            if (const DGuide* step = GuideManage::Instance().Guide())
                fail("tutorial step {} waits for more than a tap: {} shows no button to go on", step->id,
                     window->path());
            fail("{} shows no way out: no button tagged \"{}\" or named close, skip, claim, continue or the like",
                 window->path(), tag);
        }
        if (!now.button) {
            // Nothing in front: wait a little for the queue's next pop-up, or for the lobby after a match.
            const bool lobby = lobbyShown();
            const auto changed = [lobby] { return lobbyShown() != lobby || next().window || next().button; };
            if (Frames::until(changed, lobby ? quietSeconds : lobbyWait)) continue;
            if (!lobby) fail("the lobby did not come within {} s", lobbyWait);
            return;
        }
        tapsOnOne = now.button == lastTapped ? tapsOnOne + 1 : 1;
        lastTapped = now.button;
        if (tapsOnOne > mostTapsOnOne) fail("{} would not go after {} taps", now.button->path(), mostTapsOnOne);
        if (++taps > mostTaps) fail("after {} taps {} is still in front", mostTaps, now.button->path());
        finger_.tap(Touch::aimAt(*now.button));
    }
}
