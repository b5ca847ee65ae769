#pragma once

#include <string>
#include <vector>

#include "engine/canvas/PointerHandlers.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

class ScrollView;

/// Turns a horizontal scroll view into pages: arrows and the keyboard step a page, a released drag snaps to the
/// nearest one, and the view glides there. The pages are counted once, from the content's children.
class ScrollRectHelper : public Component, public DragHandler {
public:
    void fields(Fields& fields) override;

    void CalcListPageValue();
    /// Jumps there at once; an index with no page does nothing.
    void SwitchPage(int index);
    void PressLeft();
    void PressRight();
    /// Such as "1/3".
    std::string PageText() const;

    float NowIndex() const { return nowindex_; }
    /// Announces the page, rounded to a whole one.
    void setNowIndex(float index);

    const std::vector<float>& pages() const { return listPageValue_; }

    void onBeginDrag(const PointerEvent& event) override;
    void onEndDrag(const PointerEvent& event) override;
    bool wantsDrag(Vec2 /*direction*/) const override { return false; }

    Event<int> OnIndexSwitch;

    float smooting = 5;
    int countPerPage = 10;

protected:
    void update() override;

private:
    void goTo(int page);
    ScrollView& view();

    ScrollView* srect_ = nullptr;
    float totalPages_ = 0;
    bool isDrag_ = false;
    std::vector<float> listPageValue_{0};
    float targetPos_ = 0;
    float nowindex_ = 0;
    bool isCalc_ = false;
};
