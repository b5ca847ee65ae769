/*
 * Draws one avatar cell: its picture, a second picture inside the locked overlay, and the marks
 * for selected, in use and red point. Tapping raises OnHeadInfoUIChange with the cell's entry, and
 * each filled cell answers by comparing ids. The parts are found and the events subscribed once,
 * on the first initHeadInfo, so that call must precede ShowRed.
 */
#include "ui/avatars/HeadInfo.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/scene/Node.h"
#include "framework/events/GameEvents.h"
#include "framework/resources/Res.h"
#include "game/record/Entries.h"
#include "game/record/UserData.h"
#include "game/rules/MyGlobal.h"
#include "ui/avatars/HeadRules.h"

REGISTER_COMPONENT(HeadInfo);

void HeadInfo::findParts() {
    HeadInfoIcon = Handle<Image>(&node().child<Image>("HeadIcon"));
    Selected = Handle<Node>(&node().child("Selected"));
    Useing = Handle<Node>(&node().child("Useing"));
    NotUnlockedIcon = Handle<Node>(&node().child("NotUnlocked"));
    greyIcon_ = Handle<Image>(&node().child<Image>("NotUnlocked/HeadIcon"));
    canGetGo = Handle<Node>(&node().child("RedPoint"));
    node().get<Button>().onClick.subscribe(this, [this] {
        // A tap changes no mark directly; this cell gets its Selected mark through the same event
        // as the others.
        if (udHeadInfo_) GameEvents::OnHeadInfoUIChange.raise(*udHeadInfo_);
    });
    GameEvents::OnHeadInfoUIChange.subscribe(this, &HeadInfo::onSelected);
}

void HeadInfo::initHeadInfo(UDHeadInfo& avatar) {
    if (!HeadInfoIcon) findParts();
    udHeadInfo_ = &avatar;
    const bool inUse = UserData::Manage().curHeadInfoIcon() == avatar.toDataId;
    // The selection starts on the avatar in use; later events move Selected, while Useing stays
    // until the next fill.
    Selected->setActive(inUse);
    Useing->setActive(inUse);
    NotUnlockedIcon->setActive(!avatar.isHave);
    HeadInfoIcon->setPicture(Res::getHeadInfoIcon(avatar.toDataId));
    // The locked overlay carries its own image, so both must change when the cell is reused for
    // another avatar.
    greyIcon_->setPicture(Res::getHeadInfoIcon(avatar.toDataId));
    ShowRed();
    // Raised after the cell is filled, so that the listeners find the avatar in use already drawn.
    if (inUse) GameEvents::OnHeadInfoUIChange.raise(avatar);
}

void HeadInfo::ShowRed() {
    const DAvatar* row = udHeadInfo_ ? MyGlobal::GetAvatarToHeadId(udHeadInfo_->toDataId) : nullptr;
    canGetGo->setActive(row && HeadRules::avatarRedPoint(*row));
}

int HeadInfo::avatarId() const {
    return udHeadInfo_ ? udHeadInfo_->toDataId : 0;
}

bool HeadInfo::isSelected() const {
    return Selected && Selected->activeSelf();
}

void HeadInfo::onSelected(const UDHeadInfo& avatar) {
    // Comparing ids leaves the mark on the matching cell and takes it off the one selected before.
    if (Selected) Selected->setActive(udHeadInfo_ && avatar.toDataId == udHeadInfo_->toDataId);
}
