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
    /// A column shows its exhibits nearest the camera at once and the rest, far down the gallery and lost in its haze,
    /// over the frames after, so that the first frame is not the one that draws every fish of the game.
    static constexpr int exhibitsAtOnce = 6;
    static constexpr int exhibitsPerFrame = 12;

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
    void update() override;
    void onDestroy() override;

private:
    /// Switches the column's exhibits off but the nearest to the camera, and queues the rest, nearest first.
    void stageExhibits(const std::vector<Handle<HandbookFish>>& column);

    static inline ShowHandbook* instance_ = nullptr;
    std::vector<Handle<HandbookFish>> toShow_;
};
