#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

class Node;

/// The camera of the 3D handbook. It rides along a column of exhibits on its local z, from 0 down to the column's
/// range, following drags a step at a time, and can jump to the exhibit of the current fish. It also swaps the lobby's
/// background for the handbook's while the handbook is open.
class HandbookCameraControl : public Component {
public:
    static HandbookCameraControl* Instance() { return instance_; }

    void fields(Fields& fields) override;

    /// True shows the lobby's own background. Without one set, the lobby's sea is the scene's root "Sea".
    void ShowOrHideBg(bool showDefault);
    /// With `isTurn`, to the current fish's stop when the active column holds it; else to `pos`.
    void SetHandbookCameraPosition(Vec3 pos, bool isTurn);
    /// One step along the active column, towards the player (isDown) or away, kept within the column.
    void OnHandbookDrag(bool isDown);
    /// The target z of a step, within the active column.
    float dragTarget(float z, bool isDown) const;

    float cameraMoveSpeed = 8;
    float cameraMoveRange = -40;
    float cameraMoveSpRange = -20;
    std::vector<float> fishAtPositions;
    std::vector<float> spFishAtPositions;
    Handle<Node> defaultBg;
    Handle<Node> handbookBg;
    /// The camera that looks at the set, on only while the handbook's background shows.
    Handle<Node> handbookCamera;
    bool _isDefaultMove = true;

protected:
    void wake() override;
    void onDestroy() override;

private:
    static inline HandbookCameraControl* instance_ = nullptr;
};
