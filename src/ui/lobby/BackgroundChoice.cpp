/*
 * Shows one of five backdrops at a time and keeps it in step with the player's choice. Following
 * begins with the choice in the adornment record, then listens to two events through one handler,
 * which uses the remembered index to drop repeats.
 */
#include "ui/lobby/BackgroundChoice.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "framework/events/GameEvents.h"
#include "game/record/UserAdorn.h"

void BackgroundChoice::fields(Fields& fields) {
    Component::fields(fields);
    fields("bgZero", bgZero);
    fields("bgOne", bgOne);
    fields("bgTwo", bgTwo);
    fields("bgThree", bgThree);
    fields("bgFour", bgFour);
}

void BackgroundChoice::showBackground(int id) {
    curChoiceIndex_ = id;
    const std::array<Handle<Node>, backgrounds> all{bgZero, bgOne, bgTwo, bgThree, bgFour};
    for (int i = 0; i < backgrounds; ++i) {
        // An unset handle is skipped, and the remaining backdrops still switch.
        if (all[i]) all[i]->setActive(i == id);
    }
}

void BackgroundChoice::follow() {
    showBackground(UserAdorn::Manage().curUseBgAdornId());
    // Choosing raises both: the first for whoever shows the backdrop, the second for whoever shows the choice.
    GameEvents::OnChoiceGameBg.subscribe(this, &BackgroundChoice::onChoice);
    GameEvents::OnChangeGameBg.subscribe(this, &BackgroundChoice::onChoice);
}

void BackgroundChoice::stopFollowing() {
    GameEvents::OnChoiceGameBg.unsubscribe(this);
    GameEvents::OnChangeGameBg.unsubscribe(this);
}

void BackgroundChoice::onChoice(int id) {
    // With 1 on show, choosing 3 switches on the first event; the second finds 3 already current.
    if (id != curChoiceIndex_) showBackground(id);
}
