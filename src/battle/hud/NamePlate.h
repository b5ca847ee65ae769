#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

class Image;
class Label;
class Node;
class RoleControl;
class VeyImageState;

/// What every overhead plate shares: a level text, a life bar cut into segments and a crown, all fed by the role's
/// own notices. Plates are reused from match to match and roles are reused and reordered, so binding a plate first
/// drops everything it heard from its previous role: one role's death never hides another's plate.
///
/// Children: "Level" (label), "Life/Bar" (filled image), "Life/Grid" (its first children are separator lines, the
/// first of them the pattern for more), "Crown" (a `VeyImageState`). Any of them may be missing.
class NamePlate : public Component {
public:
    /// The player's base attack; every enemy plate recounts its segments when it changes.
    static int UserAttack() { return userAttack_; }
    static void setUserAttack(int attack);
    static inline Event<> OnUserAttack;

    /// Null unbinds.
    virtual void bindRole(RoleControl* role);
    RoleControl* role() const { return role_.get(); }

    /// num segments: num - 1 separators spread evenly; separators once made are only hidden.
    void SetLifebarGrid(int num);
    /// Separators shown now.
    int shownSeparators() const;

    virtual void ReviveChange(bool /*isShow*/) {}

protected:
    void wake() override;
    void onDestroy() override;
    /// Drops this plate's subscriptions to its role.
    virtual void unbind();
    virtual void OnLevel();
    void OnHp();
    void OnCrown();
    void OnDeath();
    /// The carnival match in which the player is the boss shows no player plate.
    bool hidesForBossMatch() const;

    Handle<RoleControl> role_;
    Handle<VeyImageState> crownState_;
    Handle<Image> lifeBar_;
    Handle<Label> levelNum_;
    Handle<Node> lifeBarGrid_;
    std::vector<Handle<Node>> lifeBarGridLine_;
    bool gridBuilt_ = false;

private:
    void findParts();
    static inline int userAttack_ = 0;
};
