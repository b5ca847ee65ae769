#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/rules/RuleRecords.h"

class ActionEvent;
class Animator;
class HarpoonBase;
class Model;
class RoleControl;
struct DAdorn;

/// The fish model a role wears, on the root of every fish template "Fish/<fish>_<skin>": it plays what its role or a
/// lobby showcase asks for and decides nothing about the match. Animations go to the model's animator (triggers
/// "Wrestle", "Attack", "Turn"; speeds per state), effects are the children of the fish's effect set, and the
/// adornments hang on the skeleton's seats (HeadSeat, PendantSeat) or under the trailing base.
///
/// Absent effects and gear are skipped. Adornments are made once per id and then only switched on and off.
class RoleBase : public Component {
public:
    /// Makes the model of a look ("<fish>_<skin>") under `parent`, for the lobby's showcases; null, leaving nothing
    /// behind, when there is no such template or it carries no RoleBase.
    static RoleBase* makeLook(const std::string& key, Node& parent);
    /// Of the looks a showcase has made, by key, shows only the one of `key` and returns it; null when it has none.
    static RoleBase* showOnlyLook(const std::map<std::string, Handle<RoleBase>>& looks, const std::string& key);

    /// The fish of this model; 0 and below are special fish.
    int curRoleId = 0;
    /// The avatar that belongs to this fish; a role copies it when it takes the model.
    int curUseHeadId = 0;
    Handle<Animator> animators;
    Handle<ActionEvent> actionEvents;
    /// The visible model, hidden at death.
    Handle<Node> roleModel;
    /// The model whose colour flashes on a hit.
    Handle<Model> shaderFlash;
    Handle<Node> eatEffect;
    Handle<Node> upLvlEffect;
    Handle<Node> speedUpEffect;
    Handle<Node> InvincibleEffect;
    Handle<Node> deathEffect;
    Handle<Node> upgradeEffect;
    Handle<Node> dropMeatEffect;
    Handle<Node> magnetEffect;
    Handle<Node> harpoonWDeffect;
    Handle<Node> harpoonKnifeLight;
    Handle<Node> harpoonFireEffect;
    // The level effects, or the pass effects 1 to 3.
    std::vector<Handle<Node>> fishEffOne;
    std::vector<Handle<Node>> fishEffTwo;
    std::vector<Handle<Node>> fishEffThree;
    /// Where bitten prey is pulled to.
    Handle<Node> _mouthPositions;
    Handle<HarpoonBase> myHarpoonBase;
    Handle<Node> myDefaultTrailing;
    Handle<Node> myTrailingBase;
    Handle<Node> curUseTrailing;
    /// The seats adornments hang on.
    std::vector<Handle<Node>> skeletons;
    Handle<Node> curUseHeaddress;
    Handle<Node> curUsePendant;
    std::optional<FishAniSpeed> dAniSpeed;
    /// The hit flash runs.
    bool isBleeding = false;
    /// Pass effects show instead of level effects.
    bool isPasseffect = false;
    bool isEating = false;
    bool isAtking = false;
    /// Game seconds of the last bite.
    float lastAttackTime = -1000;
    /// Evolution groups already lit.
    int properIndex = 0;
    std::map<int, Handle<Node>> loadHeaddress;
    std::map<int, Handle<Node>> loadPendants;
    std::map<int, Handle<Node>> loadTrailings;

    void fields(Fields& fields) override;

    // Set-up and animation.
    /// `myControl` may be null (an evolution preload), which counts as an ordinary fish.
    void initRole(bool isPlayer, int startlevle, int harpoonsId, RoleControl* myControl,
                  const std::optional<AdornLoad>& adornLoad);
    void ResetAni();
    void SetAllAniSpeed(bool isPlayer);
    void SetShaderColor(Vec4 color, bool isPlayer);
    /// The showcases' idle swimming.
    void setStandbyAniSpeed(float speed);
    void PlayEatAni();
    /// Shows the invincible, speed-up and magnet effects of the buffs that run, and hides the others.
    void showBuffEffects(bool invincible, bool speedUp, bool magnet);
    /// False while an eat runs; otherwise marks one.
    bool tryDoPlayEatAction();
    /// False while a bite runs or within `attackInterval` game seconds of the last; otherwise starts one.
    bool tryDoPlayBattle(float attackInterval);
    /// Actions 11 to 13 end the eat and the bite.
    void finishActionCallBack(int aid);
    void playTrun();

    // Effects.
    void ResetEffects();
    void playEatEffect(bool isPlayer);
    /// Five red flashes over a second; a hit meanwhile adds none.
    void OnPlayBleeding();
    void OnPlayDeathEffect();
    void ScaleToZero(std::function<void()> callBack);
    void ScaleToOne(std::function<void()> callBack);
    /// The next evolution group, once each.
    void showProperEffect();
    /// Levels 3, 6 and 9 light groups one, two and three.
    void showProperEffectForLvl(int lvl);
    void hideProperEffect();
    void showProper();
    void showMainProperEffect();
    void openPassCheckEffect();
    void showPassCheckEffect(bool noInit);
    void playHarpoonsKnife(bool isShow);
    void HideHarpoonsFireEff(bool isHide);
    void showHarpoon(int harpoonid);
    void HideHarpoons();

    // Adornments.
    void LoadAllAdorn(const AdornLoad& adornLoad);
    /// True when the adornment may not be worn by this fish in its skin.
    bool isFishLimit(const DAdorn* dAdorn) const;
    void EquipHeaddress(int hid);
    void PutHeaddress();
    void EquipPendant(int pdt);
    void PutPendant();
    void EquipTrailing(int traId, bool isShow);
    void ShowTrailing();
    void HideAllTrailing();

protected:
    void wake() override;
    void onDestroy() override;

private:
    void takeEffectSet();
    void equipSeat(std::map<int, Handle<Node>>& cache, Handle<Node>& inUse, int id, bool isHeaddress);
    static void showGroup(const std::vector<Handle<Node>>& group, bool show);
    static void show(const Handle<Node>& effect, bool show);
};
