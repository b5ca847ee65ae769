#pragma once

#include <cstdint>

#include "framework/numbers/BigInt.h"
#include "framework/windows/UIWindow.h"

/// The offline income: what the board earned while the player was away, capped by the offline talent, plus the
/// luck-time income that item grants stored for it. It pays once per absence: once as it stands, or three times for a
/// video or for gems. Opened by the pop-up queue and by the lobby's gold counter; once the absence is paid, a show
/// opens nothing and lets the queue go on, so that a counter visit can never make the queued entry pay again.
class UIOffLine : public UIWindow {
public:
    static constexpr int treble = 3;
    static constexpr int trebleGems = 300;
    /// The cap before the offline talent adds its hours.
    static constexpr float baseHours = 0.5f;

    void show() override;
    /// Lets the lobby behind take touches again.
    void close() override;

    void OnClickCloseButton();
    void OnClickADButton();
    void OnClickDiamButton();
    void OnClickReceiveButton();
    void OnSubscribeChange();

    /// The most seconds of absence that pay.
    static std::int64_t capSeconds();
    const BigInt& offer() const { return receiveNum; }

private:
    void init() override;
    void ReceiveAward(int multiple);
    void showAbsence(std::int64_t seconds, std::int64_t cap);

    BigInt receiveNum;
};
