#pragma once

#include <map>
#include <string>

#include "engine/core/Random.h"
#include "engine/scene/Component.h"
#include "ui/showcase/AutoRotVale.h"

class RoleBase;
struct DAdorn;

/// The lobby's showcase: the player's current fish as a 3D model, in the skin the player uses for it and wearing the
/// equipped headdress and pendant, behind the lobby's windows. It swings slowly left and right between the angles of
/// the fish's pose row, resting at each end, and its idle swimming changes pace now and then along `DMainSpeed`.
///
/// There is one, an object of the lobby's sea, reached through `Instance()`. Each look is loaded once ("Roles/" and
/// "fish_skin") and then only switched on and off while the showcase lives. Whatever needs a model does nothing
/// while none is shown. The adornments window puts it in a pose of its own and turns it by drags.
class FishModel : public Component {
public:
    /// The degrees a unit of drag turns the fish.
    float RotatSpeed = 1;
    /// A drag only turns the fish about its up axis.
    bool isHorizontalRotat = false;

    /// Null while the lobby's sea is not loaded.
    static FishModel* Instance() { return instance_; }

    void fields(Fields& fields) override;

    /// Shows the fish in the skin the player uses for it. A limited-term special fish without the perk that allows it
    /// shows the record fish instead, which also becomes the current fish.
    void Show(int id);
    void ShowOrHideFish(bool isShow);
    /// The adornments window takes the fish: it stops swinging and stands in its dressing pose.
    void OnMainAdornToUI();
    /// Back from the adornments window, or a new fish: the adornments on again, the trailing hidden, the swing
    /// started. `isPos` puts the fish back in its showcase pose.
    void OnUIAdornToMain(bool isPos);
    /// Turns the fish by a drag, in its own space.
    void RotatRole(Vec3 vec);
    /// Adornments by `DAdorn::toDataId`; 0 or below takes the slot's off. `isOnAdorn` is not used.
    void OnChangeModelHeaddress(int headdressId, bool isOnAdorn);
    void OnChangeModelPendant(int pedId, bool isOnAdorn);
    /// Put on hidden, as the showcase never shows a trailing; 0 or below is the fish's own.
    void OnChangeModelTrailing(int traId);
    /// True when the adornment may not be worn by the fish on show in its skin, or there is no row or no fish.
    bool isFishLimit(const DAdorn* dAdorn) const;
    void LoadAllAdorn();
    void HideAllTrailing();

    /// The model on show, or null.
    RoleBase* curActor() const;
    /// Where the swing stands, degrees.
    float axisY() const { return axisY_; }
    /// The swing moves; false while it rests at an end or in the dressing pose.
    bool isAutoRot() const { return isAutoRot_; }
    /// The `DMainSpeed` row of the next pace.
    int standbyIndex() const { return standbyIndex_; }
    /// Seconds the current pace lasts.
    float curAniTime() const { return curAniTime_; }
    /// Every look loaded so far, by "fish_skin".
    const std::map<std::string, Handle<RoleBase>>& loadFishs() const { return loadFishs_; }

    static float ClampAngle(float angle, float min, float max);

protected:
    void wake() override;
    void update() override;
    void onDestroy() override;

private:
    void SetFishDefPos(int id, Node& model, bool isOnAdorn);
    void SetFishAdornPos(int id, Node& model);
    AutoRotVale GetAutoRotVale(int id) const;
    RoleBase* loadFish(int id, const std::string& key);
    void prepare(RoleBase& actor);
    void setStandbyInfo();
    void runStandbyAni();
    void AutoSpinning();
    void DelayRot();
    void startSwing();
    void stopSwing();

    static inline FishModel* instance_ = nullptr;

    std::map<std::string, Handle<RoleBase>> loadFishs_;
    AutoRotVale curAutoRotVale_;
    float curAniTime_ = 1;
    Handle<RoleBase> curActor_;
    Handle<Node> curRotatRole_;
    bool isRun_ = false;
    float lastAttackTime_ = 0;
    int standbyIndex_ = 1;
    bool isAutoRot_ = false;
    float rotDir_ = 1;
    float axisY_ = 0;
    RandomStream paceRandom_;
};
