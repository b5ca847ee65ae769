#pragma once

#include "engine/scene/Component.h"

class Image;
struct UDHeadInfo;

/// One avatar of the avatar window's list. Tapping it selects it everywhere: every cell marks the selected id, and the
/// window fills its information area.
class HeadInfo : public Component {
public:
    void initHeadInfo(UDHeadInfo& avatar);
    void ShowRed();
    int avatarId() const;
    bool isSelected() const;

private:
    void findParts();
    void onSelected(const UDHeadInfo& avatar);

    UDHeadInfo* udHeadInfo_ = nullptr;
    Handle<Image> HeadInfoIcon;
    Handle<Image> greyIcon_;
    Handle<Node> NotUnlockedIcon;
    Handle<Node> Selected;
    Handle<Node> Useing;
    Handle<Node> canGetGo;
};
