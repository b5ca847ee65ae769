#pragma once

#include <vector>

#include "engine/canvas/PointerEvent.h"

class Node;

/// Turns raw input into the calls of PointerHandlers.h, at the start of each frame.
class Pointer {
public:
    /// The frontmost node that takes a touch here; null when there is none.
    static Node* hitTest(Vec2 screenPoint);
    /// The node whose handlers would hear a press here; null when there is none.
    static Node* pressTarget(Vec2 screenPoint);
    /// Every node that takes touches somewhere on the screen, covered or not, from back to front.
    static std::vector<Node*> touchables();

    /// A finger that no device reports. Pressing does nothing if something else covers the node.
    static void press(Node& node, int finger);
    static void release(int finger);
    /// Ends every press and drag without a click.
    static void cancelAll();

private:
    friend class Canvas;
    static void dispatch();
};
