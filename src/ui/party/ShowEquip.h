#pragma once

#include <map>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class RoleBase;
struct DAdorn;
struct DFishHarpoon;

/// The party lobby's stage in the lobby's sea: the fish in use, in the skin the player wears on it, holding the
/// weapon in use and wearing its headdress and pendant (never a trail), in front of the party backdrop. While it
/// shows, the lobby's own backdrop is off. Before a party match the fish swims off to the right and the stage says so
/// with `GameEvents::OnHarpoonsStart(1)`.
///
/// There is one, an object of the lobby's sea, reached through `Instance()`. Each look is loaded once and then only
/// switched on and off. Whatever needs a model does nothing while none is loaded.
class ShowEquip : public Component {
public:
    /// How far the fish swims to leave the screen, in world units.
    static constexpr float launchDistance = 6;

    Handle<Node> lobbyBackdrop;
    Handle<Node> partyBackdrop;
    /// Seconds the launch swim takes.
    float moveSpeed = 1;
    Handle<Node> EffectQiPao;
    Handle<Node> EffectGuang;
    /// Where the light rests.
    Vec3 guangVec{0};

    /// Null while the lobby's sea is not loaded.
    static ShowEquip* Instance() { return instance_; }

    void fields(Fields& fields) override;

    void Show(int fishId);
    /// The light swings in for the launch.
    void showEffect();
    void ShowOrHideFish(bool isShow);
    /// 0 starts the launch; other values are the stage's own answer and are ignored.
    void OnHarpoonsStart(int step);

    /// True when the adornment may not be worn by the fish on show in its skin, or there is no row or no fish.
    bool isFishLimit(const DAdorn* dAdorn) const;

    /// Where a fish stands on the stage by its pose row; a large screen keeps it at depth 0.
    static Vec3 standPosition(const DFishHarpoon& pose, bool largeScreen);

    /// The model on show, or null.
    RoleBase* curActor() const;
    /// Every look loaded so far, by "fish_skin".
    const std::map<std::string, Handle<RoleBase>>& loadFishs() const { return loadFishs_; }

protected:
    void wake() override;
    void onDestroy() override;

private:
    RoleBase* loadFish(int fishId, const std::string& key);
    void prepare(RoleBase& actor);
    void putOnAdornments();
    void restEffects();

    static inline ShowEquip* instance_ = nullptr;

    std::map<std::string, Handle<RoleBase>> loadFishs_;
    Handle<RoleBase> curActor_;
};
