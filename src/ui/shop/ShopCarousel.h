#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

class Node;

/// The movement that every carousel of the shop shares: a strip of pages one screen wide, turned one page to the left
/// every five seconds or one either way by the arrows, with a dot lit for the page in view. A page that leaves one end
/// is seated again beyond the other, so the strip never runs out.
///
/// A member gives its seats, its order and how a page maps to its dot; it also says whether it turns only while
/// `isCanMove`. Only one move runs at a time: arrows and automatic steps are ignored meanwhile.
class ShopCarousel : public Component {
public:
    static constexpr float pitch = 1080;
    static constexpr float moveSeconds = 1;
    static constexpr float autoSeconds = 5;
    /// A page within this squared distance of the centre is the page in view.
    static constexpr float centredSquared = 5;

    void fields(Fields& fields) override;

    /// Stops turning: the shop calls it as it closes.
    void OnClose();
    void OnClickLeft();
    void OnClickRight();
    /// One automatic step.
    void CarouselLogic();

    /// The dot lit now, from the page at the centre; 0 with none.
    int litDot() const;
    /// The page at the centre, or null.
    Node* centredPage() const;
    /// The pages from left to right.
    const std::vector<Node*>& order() const { return order_; }
    Node& parent() const;
    bool turnsByItself() const { return hasTimer_; }

    bool isAutoPlay = false;
    bool isCanMove = false;
    Vec2 startPosition{0};
    Vec2 targetPosition{0};

protected:
    /// The x of each page at a reset, and the pages' left-to-right order as page numbers from 1.
    virtual std::vector<float> seats() const = 0;
    virtual std::vector<int> seatOrder() const = 0;
    /// The dot of page `index` (from 0).
    virtual int dotOf(int index) const = 0;
    /// The gift and adornment carousels turn only while `isCanMove`.
    virtual bool movesOnlyWhenAllowed() const { return false; }

    /// Puts every page on its seat. The parent is not moved.
    void resetSeats();
    /// The parent and the start to a page position.
    void startAt(float x);
    void startAuto();
    void stopAuto();
    void colourDots();
    // Seats the pages again, starts the auto play anew and lands on the first page, or the second when asked.
    void restartOn(bool second);
    void setDotsShown(bool shown, int hiddenFrom = -1);
    void setArrowsShown(bool shown);
    void setDotShown(int dot, bool shown);
    /// The arrows are the centre point's children "LeftBtn" and "RightBtn".
    void bindArrows();
    /// Wrap right: the leftmost page goes beyond the rightmost. Wrap left: the opposite.
    void wrapRight();
    void wrapLeft();
    bool mayMove() const { return !movesOnlyWhenAllowed() || isCanMove; }

    /// Field names differ between members; they bind with these.
    struct FieldNames {
        const char* parent;
        std::vector<const char*> items;
        const char* centre;
        const char* points;
        const char* colour;
    };
    void bindFields(Fields& fields, const FieldNames& names);
    static inline const FieldNames commonNames{"CarouselParentNode",
                                               {"CarouselItem1", "CarouselItem2", "CarouselItem3", "CarouselItem4"},
                                               "CenterPoint",
                                               "CarouselPoints",
                                               "getColor"};

    std::vector<Handle<Node>> pages_;
    Handle<Node> carouselParent_;
    Handle<Node> centerPoint_;
    Handle<Node> carouselPoints_;
    Color getColor{1, 228 / 255.0f, 34 / 255.0f, 1};
    std::function<void()> closeShop_;

private:
    void move(bool restartAfter, bool toRight);

    std::vector<Node*> order_;
    bool hasTimer_ = false;
};
