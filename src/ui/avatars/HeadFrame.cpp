/*
 * Draws one head frame cell and keeps its marks in step with the selection. A tap only raises
 * OnHeadFrameUIChange with the cell's entry; every filled cell hears that event and turns its own
 * Selected mark on or off, so no cell has to know the others. The first initHeadFrame finds the
 * parts and subscribes, and later calls just refill the cell.
 */
#include "ui/avatars/HeadFrame.h"

#include "engine/canvas/Button.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "framework/data/DataManage.h"
#include "framework/data/rows/DFrame.h"
#include "framework/events/GameEvents.h"
#include "framework/resources/Res.h"
#include "framework/widgets/ShowHeadFrame.h"
#include "game/record/Entries.h"
#include "game/record/UserData.h"
#include "ui/avatars/HeadRules.h"

REGISTER_COMPONENT(HeadFrame);

void HeadFrame::findParts() {
    HeadFrameIcon = Handle<Node>(&node().child("HeadFrame"));
    Selected = Handle<Node>(&node().child("Selected"));
    Useing = Handle<Node>(&node().child("Useing"));
    notUnlock = Handle<Node>(&node().child("NotUnlocked"));
    canGetGo = Handle<Node>(&node().child("RedPoint"));
    node().get<Button>().onClick.subscribe(this, [this] {
        if (udHeadFrame_) GameEvents::OnHeadFrameUIChange.raise(*udHeadFrame_);
    });
    GameEvents::OnHeadFrameUIChange.subscribe(this, &HeadFrame::onSelected);
}

void HeadFrame::initHeadFrame(UDHeadFrame& frame) {
    // The icon handle doubles as the "already set up" mark; a second findParts would subscribe the
    // button and the event again.
    if (!HeadFrameIcon) findParts();
    // The cell keeps a pointer, not a copy, so the entry has to outlive the cell's use of it.
    udHeadFrame_ = &frame;
    // A cell showing frame 3 and given 3 again only refreshes its marks; given 7 it rebuilds the
    // widget. The flag starts true, so the first fill builds one whatever the id.
    if (shownFrameId_ != frame.toDataId) isLoadPre = true;
    const bool inUse = UserData::Manage().curHeadFrameIcon() == frame.toDataId;
    Selected->setActive(inUse);
    Useing->setActive(inUse);
    notUnlock->setActive(!frame.isHave);
    if (isLoadPre) {
        isLoadPre = false;
        shownFrameId_ = frame.toDataId;
        if (HeadFrameAndInfo) HeadFrameAndInfo->node().destroy();
        // Cleared before the lookup, so a frame without a template leaves an empty cell, not a
        // handle to the destroyed widget.
        HeadFrameAndInfo = {};
        if (const Template* look = Res::getHeadFramePre(frame.toDataId)) {
            HeadFrameAndInfo = Handle<ShowHeadFrame>(&look->instantiate(HeadFrameIcon.get()).get<ShowHeadFrame>());
            HeadFrameAndInfo->showHeadUi();
        }
    }
    ShowRed();
    // Filling the list thus selects the frame in use, with no tap needed. It comes last, when the
    // cell is complete, because listeners run on it.
    if (inUse) GameEvents::OnHeadFrameUIChange.raise(frame);
}

void HeadFrame::ShowRed() {
    // Without an entry or a table row the point is hidden.
    const DFrame* row = udHeadFrame_ ? DataManage::Instance().getData<DFrame>(udHeadFrame_->toDataId) : nullptr;
    canGetGo->setActive(row && HeadRules::frameRedPoint(*row, *udHeadFrame_));
}

int HeadFrame::frameId() const {
    return udHeadFrame_ ? udHeadFrame_->toDataId : 0;
}

bool HeadFrame::isSelected() const {
    return Selected && Selected->activeSelf();
}

void HeadFrame::onSelected(const UDHeadFrame& frame) {
    if (Selected) Selected->setActive(udHeadFrame_ && frame.toDataId == udHeadFrame_->toDataId);
}
