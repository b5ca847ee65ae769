#pragma once

#include "engine/scene/Component.h"

/// One box of guess-the-box: it draws a diamond amount between its bounds, shows it, closes over it for the
/// shuffle, and opens again when picked or when the others are shown.
class UIGuessBox : public Component {
public:
    enum class BoxState { Default = 0, Move = 1, Select = 2, Show = 3 };

    void fields(Fields& fields) override;

    /// A new amount, from `minValue` up to `maxValue` - 1, shown at once.
    void Refresh();
    /// Plays the state's animation: closed for `Move`, open otherwise.
    void SwitchState(BoxState state);
    /// The highlight of the picked box.
    void SetTeXiaoActive(bool value);

    int Amount() const { return amount_; }
    BoxState curState() const { return curState_; }
    int minValue() const { return minValue_; }
    int maxValue() const { return maxValue_; }
    void setBounds(int minValue, int maxValue);

private:
    int minValue_ = 10;
    int maxValue_ = 20;
    int amount_ = 0;
    BoxState curState_ = BoxState::Default;
};
