/*
 * Keeps the lobby's currency counters in line with game events: which of them show, how high they
 * are drawn, whether they take presses and which frame picture they wear. Waking sets a known
 * starting state, in front with ordinary gold showing, and subscribes the handlers. Afterwards
 * those events drive the changes, and the handlers work on the same child counters, so the latest
 * call decides what is visible.
 */
#include "ui/lobby/Hierarchy.h"

#include <string>

#include "engine/canvas/Group.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/SortingOverride.h"
#include "engine/scene/Node.h"
#include "framework/events/GameEvents.h"
#include "framework/widgets/VeyImageState.h"
#include "game/GameConfig.h"
#include "game/record/UserData.h"
#include "ui/lobby/LobbyBadges.h"

REGISTER_COMPONENT(Hierarchy);

void Hierarchy::wake() {
    // Must exist before OnOpenRoad, called at the end of waking, asks for it.
    if (!node().tryGet<Group>()) node().add<Group>();
    OnShowPartyMoney(true, false);
    GameEvents::OnShowPartyMoney.subscribe(this, &Hierarchy::OnShowPartyMoney);
    GameEvents::OnOpenRoad.subscribe(this, &Hierarchy::OnOpenRoad);
    UserData::Manage().OnPartyMoneyChange.subscribe(this, &Hierarchy::OnPartyMoneyChange);
    GameEvents::OnOpenSkinUI.subscribe(this, &Hierarchy::OnOpenSkinUI);
    GameEvents::OnHeadFrameChange.subscribe(this, &Hierarchy::OnHeadFrameChange);
    OnOpenRoad(true);
}

void Hierarchy::OnShowPartyMoney(bool inFront, bool partyCoins) {
    SortingOverride& sorting = get<SortingOverride>();
    const int order = inFront ? defaultOrder : lowOrder;
    if (sorting.order() != order) sorting.setOrder(order);
    child("HaveGold").setActive(!partyCoins);
    child("PartyGold").setActive(partyCoins);
    // The number is filled in as the counter appears, so it is right even if no change has been
    // announced since waking.
    if (partyCoins) OnPartyMoneyChange(UserData::Manage().partyMoney());
}

void Hierarchy::OnOpenRoad(bool open) {
    // This flag is shared game-wide, so opening or closing the road reaches beyond these counters.
    GameConfig::isShowUIEffect = open;
    get<Group>().setInteractable(open);
}

void Hierarchy::OnOpenSkinUI(bool open) {
    child("HaveGold").setActive(open);
    child("GemGold").setActive(open);
    // Hidden either way: opening replaces party coins with gold and gems, and closing leaves all
    // three counters off.
    child("PartyGold").setActive(false);
}

void Hierarchy::OnPartyMoneyChange(int value) {
    child<Label>("PartyGold/GoldNumber").setText(std::to_string(value));
}

void Hierarchy::OnHeadFrameChange(int headFrame) {
    // The pictures come from each counter's list but are set here, not through the list's index: the party counter,
    // still hidden, takes the frame too and keeps its size when it first shows.
    const int index = LobbyBadges::frameTint(headFrame);
    for (const char* counter : {"HaveGold", "GemGold", "PartyGold"}) {
        Node& pill = child(counter);
        const auto* frames = pill.tryGet<VeyImageState>();
        // A counter with no list, or one too short, keeps its picture: index 2 needs at least
        // three entries.
        if (frames && index < std::ssize(frames->sprites)) pill.get<Image>().setPicture(frames->sprites[index]);
    }
}
