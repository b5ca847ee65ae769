#pragma once

#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/motion/Tween.h"
#include "framework/windows/UIWindow.h"

class Image;
class Node;
class ScrollRectHelper;
struct DSegment;

/// The segment ladder: a panel that slides up from below with one horizontal page per tier of segments, built from
/// the segment table alone. Each page shows its tier's badge, name and description, one mark per segment plus the
/// first segment of the next tier, and a bar filled to the player's star level; the window opens on the first page
/// the player has not topped. Close does nothing until the slide-in has ended, and only once on the way out; the
/// window closes when the slide-out ends or is stopped.
class UILadder : public UIWindow {
public:
    class LadderItem;

    /// The panel's hidden height, below its resting place.
    static constexpr float targetY = -857;
    static constexpr float overshootY = 50;
    static constexpr float riseSeconds = 0.8f;
    static constexpr float settleSeconds = 0.2f;
    static constexpr float leaveSeconds = 1;

    UILadder();
    ~UILadder() override;

    void show() override;

    void BtnCallBack_Close();
    void BtnCallBack_Left();
    void BtnCallBack_Right();
    /// Shows the arrows that lead somewhere from this page.
    void OnIndexSwitch(int index);

    const std::vector<std::unique_ptr<LadderItem>>& ladderItems() const { return ladderItems_; }
    int maxLeft() const { return maxLeft_; }
    bool IsOpen() const { return isOpen_; }
    ScrollRectHelper& scrollRectHelper() const;

    /// The segment table cut into pages: a new one at every change of badge, each page ending with the first segment
    /// of the next tier.
    static std::vector<std::vector<const DSegment*>> pagesOf(const std::vector<const DSegment*>& segments);

private:
    void init() override;
    void CreateLadders();
    void ResetDisplay(LadderItem& page);
    /// The next tier's mark at a page's end is drawn small; the first and last marks have no join.
    void ResetRankItem(Node& mark, const DSegment& segment, bool first, bool last, bool nextTier);
    void update() override;
    void finishLeaving();
    float pageWidth() const;

    Handle<Node> rectContainer_;
    Handle<Node> content_;
    Handle<Node> goLeftBtn_;
    Handle<Node> goRightBtn_;
    Handle<ScrollRectHelper> scrollRectHelper_;
    std::vector<std::unique_ptr<LadderItem>> ladderItems_;
    int maxLeft_ = 0;
    bool isOpen_ = false;
    bool leaving_ = false;
    bool pagesCounted_ = false;
    Tween slide_;
};
