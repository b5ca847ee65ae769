#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "game/rules/PropInfo.h"

class Node;
struct DPassCheck;

/// One level of the pass window: the free and the premium reward, the lock, the level badge with its bar, and on the
/// level the player stands at, the diamond unlock of the next one. Claims are written to the record at once; a single
/// claim draws a range with its upper end included.
class PassCheckItem : public Component {
public:
    /// Binds the row the first time and shows the level `index` + 1 of the current track.
    void initItem(int index);
    void showAll();
    void OnClickFree();
    void OnClickPay();
    void OnClickUnlockNext();

    /// The premium reward as it is granted: for the pictures of two-number amounts, each number stands alone.
    static PropInfo payRewardOf(const DPassCheck& row);
    /// Whether a premium pass skin, effect or adornment goes its own way rather than to the reward list.
    static bool isSingleCosmetic(const PropInfo& items);

    /// A premium skin: owned, in use, on the current fish, with its avatar when it has one, and the got-fish panel.
    void grantSkin(int fishId, int index);

    int passcheckId() const { return passcheckId_; }
    int itemIndex() const { return itemIndex_; }
    bool isUnlock() const { return isUnlock_; }

private:
    void bind();
    void onUnlockChange(int level);
    static void grantHeadFrame(int frameId);
    void markClaimed(bool isFree);

    int passcheckId_ = 0;
    int itemIndex_ = 0;
    int maxCount_ = 0;
    bool isUnlock_ = false;
    bool bound_ = false;
    const DPassCheck* curDPassCheck_ = nullptr;
};
