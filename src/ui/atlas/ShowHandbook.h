#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class HandbookFish;
class Node;

/// The set of the 3D handbook: a column of ordinary exhibits and one of special exhibits, one of them shown at a
/// time, and the test that finds the exhibit under a tap.
class ShowHandbook : public Component {
public:
    /// Taps further than this from every exhibit, in canvas units, hit nothing.
    static constexpr float tapReach = 150;

    static ShowHandbook* Instance() { return instance_; }
    /// A world point as a point of the main canvas, as the player sees it through the main camera; `projection`
    /// replaces the camera where one is set.
    static Vec2 toCanvas(Vec3 world);
    static inline std::function<Vec2(Vec3)> projection;

    void fields(Fields& fields) override;

    void ShowHandbookDefault(bool isTurn);
    void ShowHandbookSpecial(bool isTurn);
    void HideHandbookContent();
    /// Runs the first exhibit of the shown column within reach; false when there is none.
    bool OnHandbookClick(Vec3 clickPos, bool clickDefault);

    Handle<Node> handbookContent;
    std::vector<Handle<HandbookFish>> handbookFishes;
    Handle<Node> handbookSpecial;
    std::vector<Handle<HandbookFish>> handbookSpecialFishes;

protected:
    void wake() override;
    void onDestroy() override;

private:
    static inline ShowHandbook* instance_ = nullptr;
};
