#pragma once

#include "engine/scene/Component.h"
#include "framework/widgets/ShowHeadFrame.h"

struct UDHeadFrame;

/// One frame of the avatar window's list: the frame's own widget, still and empty. The widget is remade only when
/// the cell is given another frame.
class HeadFrame : public Component {
public:
    void initHeadFrame(UDHeadFrame& frame);
    void ShowRed();
    int frameId() const;
    bool isSelected() const;

private:
    void findParts();
    void onSelected(const UDHeadFrame& frame);

    UDHeadFrame* udHeadFrame_ = nullptr;
    int shownFrameId_ = 0;
    bool isLoadPre = true;
    Handle<Node> HeadFrameIcon;
    Handle<Node> Selected;
    Handle<Node> Useing;
    Handle<Node> notUnlock;
    Handle<Node> canGetGo;
    Handle<ShowHeadFrame> HeadFrameAndInfo;
};
