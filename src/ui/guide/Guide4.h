#pragma once

#include <array>

#include "engine/canvas/PointerHandlers.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

class ComposeUnit;
class SortingOverride;

/// The first merge, on the tutorial's merge page: the board's first two slots are lifted above the dark page, a finger
/// slides from the second to the first, and the player's drag from one slot onto the other merges them. Whatever the
/// player does, the lesson ends with two fish made one: a release after a press on another slot merges by the board's
/// own tutorial rule. A board it cannot find ends the step at once, so the tutorial goes on.
class Guide4 : public Component, public PressHandler, public DragHandler {
public:
    /// Drawn above the tutorial's page, the dragged card above the slots.
    static constexpr int slotOrder = 28;
    static constexpr int dragOrder = 29;
    /// The dragged card's own order outside the lesson.
    static constexpr int dragRestOrder = 25;
    static constexpr float fingerSeconds = 1;

    /// Where the board is, from the windows' parent, and its first layout of two slots below it.
    static constexpr std::string_view boardPath = "UIMain/Group/ComposePanel";
    static constexpr std::string_view pairPath = "ComposeUnit/Compose/1";

    /// The slot pressed, or -1.
    int judgeBaseIndex = -1;

    /// Gives the board back its layers and leaves no card lifted, without ending the step.
    void stop();

private:
    void start() override;
    void onDestroy() override;
    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;

    void liftSlots();
    void startFinger();
    void end();
    void restoreLayers();
    /// The board's first layout, of two slots.
    Node& pair() const;

    Handle<ComposeUnit> composeUnit;
    std::array<Handle<SortingOverride>, 3> canvasArr;
    Handle<Node> finger;
    Tween fingerTween_;
    bool dragHadLayer_ = false;
    bool ended_ = false;
};
