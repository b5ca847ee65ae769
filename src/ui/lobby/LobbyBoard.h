#pragma once

#include "framework/numbers/BigInt.h"

/// What the lobby asks of the merge board that fills its lower half. The board installs itself as it wakes; without
/// one the lobby shows no board income and counts nothing for it.
class LobbyBoard {
public:
    virtual ~LobbyBoard() = default;

    /// Null while no board is installed.
    static LobbyBoard* current() { return current_; }
    /// Not owned. Null removes it.
    static void install(LobbyBoard* board) { current_ = board; }

    /// Rebuilds the board from the record, as each lobby show does.
    virtual void initCompose() = 0;
    /// A lobby second: income, box timers and the income display.
    virtual void sendComposeTimer() = 0;
    /// Before a match: boxes due on the board are placed or kept.
    virtual void checkGotoGameHaveBox() = 0;
    /// Before a restored record is loaded: the board is emptied without writing it.
    virtual void refreshClear() = 0;
    virtual BigInt getAllPerSecondIncome() const = 0;

private:
    static inline LobbyBoard* current_ = nullptr;
};
