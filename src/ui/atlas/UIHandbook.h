#pragma once

#include "engine/core/Math.h"
#include "framework/windows/UIWindow.h"

class Node;

/// The 3D handbook: every fish as an exhibit in the set below the lobby, one column of ordinary fish and one of special
/// fish behind two tabs. Dragging moves the camera along the column; tapping an exhibit opens the skins window on that
/// fish. Nothing in the lobby opens it yet.
class UIHandbook : public UIWindow {
public:
    static constexpr float tabSeconds = 0.3f;

    void show() override;
    /// However it closes, the exhibits leave with it: the lobby would go on drawing every one of them below.
    void close() override;
    void btnCallBack_back();
    void OnClickDefaultFish();
    void OnClickSpecialFish();
    void ShowHowFish(bool showDefault, bool isTurn);
    void OnHandbookClick(Vec3 clickPos);

    bool _isClickDefault = true;
    Vec3 _minVec{0.8f, 0.8f, 0.8f};

private:
    void init() override;
    void onDestroy() override;

    Node* defaultFishTs = nullptr;
    Node* specialFishTs = nullptr;
    Node* defaultIn = nullptr;
    Node* defaultOut = nullptr;
    Node* specialIn = nullptr;
    Node* specialOut = nullptr;
};
