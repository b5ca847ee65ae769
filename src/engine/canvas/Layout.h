#pragma once

#include <vector>

#include "engine/canvas/Align.h"
#include "engine/scene/Component.h"

/// Places the active children of its node, from the top left, at the end of every frame. Children keep their own
/// anchors and pivots, and their scale is not counted, so they can pop and pulse in place.
class Layout : public Component {
public:
    /// Lays out the node and everything below it at once, shown or not, for code that needs the result now.
    static void rebuild(Node& node);

    void fields(Fields& fields) override;

    /// Left, top, right, bottom.
    Vec4 padding() const { return padding_; }
    Vec2 spacing() const { return spacing_; }
    void setSpacing(Vec2 spacing) { spacing_ = spacing; }
    Align align() const { return align_; }
    void setAlign(Align align) { align_ = align; }
    Fit fit() const { return fit_; }
    void setFit(Fit fit) { fit_ = fit; }

protected:
    explicit Layout(Align align) : align_(align) {}

    virtual void arrange(const std::vector<Node*>& items) = 0;
    /// One after the other along an axis; `stretch` makes them as wide as the room across it.
    void arrangeInLine(const std::vector<Node*>& items, int axis, bool stretch);

    /// The node's size within the padding.
    Vec2 room() const;
    /// Fits the node around content of this size, and says where the content starts. Places run right and down from the
    /// node's top left corner.
    Vec2 makeRoomFor(Vec2 content);
    void place(Node& item, Vec2 topLeft) const;

private:
    friend class Canvas;
    static void rebuildShown(Node& node);
    static void rebuildBelow(Node& node, bool shownOnly);
    static void rebuildOwn(Node& node, bool shownOnly);

    Vec4 padding_{0};
    Vec2 spacing_{0};
    Align align_;
    Fit fit_ = Fit::None;
};
