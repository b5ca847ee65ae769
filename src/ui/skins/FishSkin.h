#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

class RoleBase;
struct DFishSkin;

/// The carousel behind the skins window: the skins of one fish in a row of slots, one 3D model a skin. The slot in
/// the middle stands full size and the others shrink and sink back with their distance. A drag steps the row, a
/// release lets it glide until the nearest slot sits in the middle, and then the window hears which skin that is.
///
/// There is one, an object of the lobby's sea, reached through `Instance()`. Every model made stays cached for the
/// object's life and is parked, not destroyed, between fish. Any step of the row, the glide's too, keeps its local x
/// within [-limitX, 0], so dragging past either end only holds the row there.
class FishSkin : public Component {
public:
    static FishSkin* Instance() { return instance_; }

    Handle<Node> fishSkinParent;
    std::vector<Handle<Node>> showSkins;
    Handle<Node> skinsPoolParent;
    Handle<Node> centerPosition;
    Handle<Node> showcase;
    float moveSpeed = 10;
    float limitX = 0;
    Vec3 narrowValue{0.5f};
    float contrastValue = 1.5f;
    float contrastValueZ = 0.5f;

    void fields(Fields& fields) override;

    void showFishSkin(const DFishSkin& row);
    /// Stops any glide, parks every model and hides the stand.
    void hideSkinToData();
    void showOrHideCase(bool isShow);

    /// Depth and scale of every shown slot by its distance from the middle.
    void DragAnimation();
    void OnChangeSkin(bool isLeft);
    void OnChoiceSkinOver();

    bool isComeBack() const { return isComeBack_; }
    /// Every model made so far, by "fish_skin".
    const std::map<std::string, Handle<RoleBase>>& showRoleDic() const { return showRoleDic_; }

protected:
    void wake() override;
    void onDestroy() override;

private:
    void putRoleToPool();
    void ResetPosition(const DFishSkin& row);
    void showHowNumberSkin(const DFishSkin& row, int haveSkin);
    void showSkinToData(const DFishSkin& row);
    void setScalePosAndAngle(Node& model, const DFishSkin& row);
    void showAdorn(RoleBase& model, int skinId);
    /// The glide ends without its completion; nothing it would report is reported.
    void stopGlide();
    void setRowX(float x);

    static inline FishSkin* instance_ = nullptr;

    std::map<std::string, Handle<RoleBase>> showRoleDic_;
    bool isComeBack_ = false;
    Tween glide_;
};
