#pragma once

#include <string>
#include <vector>

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"
class Node;

/// The banner that cheers a kill by the player: the first kill of a match, streaks of 2 to 5, and past that one of
/// six variants drawn like cards from a bag, so none repeats before all six have shown. Each banner has its picture,
/// its line of text and, half a second later, its sound.
///
/// Children: "Banner", shown while it cheers, with "KillContent" (an image with a `VeyImageState` of the eleven
/// pictures) and "Text" (a localized label).
class KillStreakTips : public Component {
public:
    static constexpr int firstVariant = 6;
    static constexpr int lastVariant = 11;
    static constexpr float soundDelay = 0.5f;
    static constexpr float startScale = 1.2f;
    static constexpr float settleSeconds = 1;
    static constexpr float holdSeconds = 0.2f;

    /// Shows the banner for a streak of `index` kills (1 the first kill); above 5 a variant comes from the bag.
    /// Returns the banner's number, 1 to 11.
    int show(int index);
    /// Hides the banner and empties the bag, as a new match does.
    void reset();
    /// The sound a banner plays: the first kill's clip is written in lower case.
    static std::string soundOf(int index);
    /// The text key of a banner.
    static std::string textOf(int index);
    bool isShowing() const;

private:
    Node& banner();
    int drawVariant();

    Handle<Node> banner_;
    std::vector<int> bag_;
    Tween tween_;
};
