#pragma once

#include <array>

#include "engine/scene/Component.h"

/// The five lobby backdrops the player chooses among the adornments, shown one at a time. What the two kinds of
/// holder share: the backdrops from the template, and switching to a new choice when one is made.
class BackgroundChoice : public Component {
public:
    static constexpr int backgrounds = 5;

    void fields(Fields& fields) override;

    /// Shows backdrop `id` from 0 to 4 and hides the others; any other number hides all five.
    void showBackground(int id);
    /// The backdrop in use as it was last shown.
    int curChoiceIndex() const { return curChoiceIndex_; }

    Handle<Node> bgZero;
    Handle<Node> bgOne;
    Handle<Node> bgTwo;
    Handle<Node> bgThree;
    Handle<Node> bgFour;

protected:
    /// Shows the player's choice, then follows every new one.
    void follow();
    void stopFollowing();

private:
    /// A choice already on show changes nothing.
    void onChoice(int id);

    int curChoiceIndex_ = -1;
};
