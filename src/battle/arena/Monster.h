#pragma once

#include <vector>

#include "battle/arena/PatrolRoute.h"
#include "framework/pool/PoolItem.h"

struct DFood;

/// One prey fish: it patrols the scene's spawn points until a mouth catches it, then is drawn into that mouth and
/// goes back to its pool. The eater grows by itself when it catches the prey; the prey only shows the swallow, and
/// counts the meal for the match when the player was the eater.
class Monster : public PoolItem {
public:
    static constexpr float SwallowSpeed = 50;
    static constexpr float SwallowedWithin = 0.3f;
    static constexpr float ReachedWithin = 0.5f;

    void fields(Fields& fields) override;

    /// Ready to patrol from the head of a freshly shuffled round of these points.
    void initMonster(std::vector<Vec3>& points);
    /// One physics step: patrol, or the swallow once caught.
    void OnMonsterMove(float step);
    /// A mouth caught it.
    void takeDamage(Node& mouth, bool isPlayerEat);
    int getExp() const;
    /// Life gained by eating it, in the current mode.
    int getBlood() const;
    void HideMonster() { SetActive(false); }

    int monsterId = 0;
    bool isCanMove = false;
    bool isCoverEat = false;
    bool isPlayerEat = false;
    Handle<Node> beEatenActor;

private:
    const DFood& food();
    void patrol(float step);
    void beEatProcess(float step);
    void swallowed();

    const DFood* dFood_ = nullptr;
    PatrolRoute movePaths_;
    Vec3 freeMoveTarget_{0};
    Vec3 moveDirection_{0};
};
