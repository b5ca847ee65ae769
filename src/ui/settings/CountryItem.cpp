/*
 * Turns a tap on a flag into the player's country: the number is stored first and the event raised
 * after, so a listener reading the record finds the new country.
 */
#include "ui/settings/CountryItem.h"

#include "engine/canvas/Button.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "framework/events/GameEvents.h"
#include "game/record/UserData.h"

REGISTER_COMPONENT(CountryItem);

void CountryItem::fields(Fields& fields) {
    Component::fields(fields);
    fields("CountryIndex", CountryIndex);
}

void CountryItem::wake() {
    child<Button>("Button").onClick.subscribe(this, [this] { OnClickCountry(); });
}

void CountryItem::OnClickCountry() {
    UserData::Manage().setCountry(CountryIndex);
    GameEvents::OnCountryChange.raise();
}
