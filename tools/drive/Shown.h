#pragma once

#include <string_view>
#include <vector>

class Node;

/// What the driver counts as on screen: the visible nodes directly below a running canvas, other than one tagged
/// "Scenery", where a node tagged "Layer" (the parent of the windows, say) counts by what it holds. Every command that
/// asks "is it there" goes through here, so that is the one thing to change.
class Shown {
public:
    /// From back to front, canvas by canvas.
    static std::vector<Node*> all();
    /// Active with all its ancestors, and not faded out entirely by a group.
    static bool isShown(const Node& node);
    /// A path whose first name is that of a node on a canvas as above, shown or not, or else of any node.
    static Node* find(std::string_view path);
    /// As `find`, but a missing node throws a Fault.
    static Node& require(std::string_view path);
};
