#pragma once

#include "framework/core/MBSingleton.h"
#include "game/popups/PushData.h"

/// Serves the pop-up queue, `MyGlobal::CountGameRewards`: one window at a time, lowest push id first, and only while
/// the lobby is idle. Each entry is either shown or granted silently, never both.
class PushManage : public MBSingleton<PushManage> {
public:
    void addPushConcent(PushData pushData);
    /// The window being shown has closed: the next one follows at once.
    void OnPushRun();
    /// Grants what waits without showing it, and empties the queue.
    void clearPushData();
    /// True while nothing is shown and nothing waits.
    bool GetPushCount() const;
    /// False when several entries wait and one has a negative value, as those of pass fish do.
    bool RecoveryPassCheckData() const;
    /// Forgets what waits.
    void initPushDatas();

protected:
    void wake() override;
    void update() override;

private:
    void takeNext();

    double _lastTime = 0;
};
