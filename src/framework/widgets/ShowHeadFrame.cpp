/*
 * Turns one avatar widget into a framed picture or a bare frame by switching its child nodes on
 * and off. `showHeadInfo` chooses the real-person or the default frame by id, while the bare looks
 * hide the real frame and the default picture. The looks share the same nodes and scale, so each
 * has to undo what an earlier one left. The effects follow their own event instead.
 */
#include "framework/widgets/ShowHeadFrame.h"

#include "engine/canvas/Image.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "framework/data/DataManage.h"
#include "framework/data/rows/DAvatar.h"
#include "framework/events/GameEvents.h"
#include "framework/resources/Res.h"

REGISTER_COMPONENT(ShowHeadFrame);

namespace {

constexpr float rewardScale = 2;

// A template may leave parts unset; those are skipped.
void setShown(const Handle<Node>& node, bool shown) {
    if (node) node->setActive(shown);
}

}  // namespace

void ShowHeadFrame::fields(Fields& fields) {
    Component::fields(fields);
    fields("RealFrame", RealFrame);
    fields("RealFrameIcon", RealFrameIcon);
    fields("DefaultFrame", DefaultFrame);
    fields("HeadInfoIcon", HeadInfoIcon);
    fields("Decorate", Decorate);
    fields("NoEffDefaultFrame", NoEffDefaultFrame);
    fields("NoEffDecorate", NoEffDecorate);
    fields("isHaveHeadEffect", isHaveHeadEffect);
    fields("HeadEffects", HeadEffects);
}

void ShowHeadFrame::wake() {
    GameEvents::OnOpenRoad.subscribe(this, &ShowHeadFrame::OnHeadEffectChange);
}

void ShowHeadFrame::showHeadInfo(int iconId, bool /*showHeadMaterial*/) {
    iconId_ = iconId;
    // The table's count is still an ordinary id: with 20 rows, 20 takes the default frame and 21
    // the real-person one.
    if (iconId > DataManage::count<DAvatar>()) {
        // A real person's picture: the normal picture and the scale stay as they were.
        setShown(RealFrame, true);
        setShown(DefaultFrame, false);
        if (RealFrameIcon) RealFrameIcon->setPicture(Res::getHeadInfoIcon(iconId, true));
    } else {
        setShown(DefaultFrame, true);
        setShown(RealFrame, false);
        if (HeadInfoIcon) {
            // The bare looks switch this node off, so a new picture alone would stay unseen.
            HeadInfoIcon->node().setActive(true);
            HeadInfoIcon->setPicture(Res::getHeadInfoIcon(iconId));
        }
        // Undoes the double size that `HideHeadInfo` leaves.
        node().setLocalScale(1);
    }
    // Puts back what `showHeadUi` swapped, for both kinds of avatar. Only templates with a still
    // frame have anything to swap.
    if (NoEffDefaultFrame) {
        setShown(Decorate, true);
        setShown(NoEffDefaultFrame, false);
        setShown(NoEffDecorate, false);
    }
}

void ShowHeadFrame::showHeadUi() {
    setShown(RealFrame, false);
    node().setLocalScale(1);
    if (HeadInfoIcon) HeadInfoIcon->node().setActive(false);
    // Without a still frame, the default one stands in.
    if (NoEffDefaultFrame) {
        setShown(DefaultFrame, false);
        setShown(Decorate, false);
        setShown(NoEffDefaultFrame, true);
        setShown(NoEffDecorate, true);
    } else {
        setShown(DefaultFrame, true);
    }
}

void ShowHeadFrame::HideHeadInfo() {
    frameAlone(rewardScale);
}

void ShowHeadFrame::ShowAtWin() {
    frameAlone(1);
}

// Leaves the decoration and the still parts as they are.
void ShowHeadFrame::frameAlone(float scale) {
    setShown(RealFrame, false);
    setShown(DefaultFrame, true);
    node().setLocalScale(scale);
    if (HeadInfoIcon) HeadInfoIcon->node().setActive(false);
}

void ShowHeadFrame::OnHeadEffectChange(bool open) {
    if (!isHaveHeadEffect) return;
    for (const Handle<Node>& effect : HeadEffects) setShown(effect, open);
}
