/*
 * Lays out an offer's goods as a row of cards, reusing the children already there, copying the
 * first when they run out and hiding the rest. The count of shown cards doubles as the index of
 * the next one to fill.
 */
#include "ui/offers/GoodsCards.h"

#include <string>

#include <fmt/format.h>

#include "engine/canvas/Image.h"
#include "engine/render/Picture.h"
#include "engine/scene/Node.h"
#include "game/rules/ItemId.h"
#include "game/rules/PropInfo.h"
#include "ui/shop/ItemEntity.h"

REGISTER_COMPONENT(GoodsCards);

namespace {

std::string cardColour(int itemId) {
    switch (itemId) {
        case ItemId::Diamonds: return "Purple";
        case ItemId::Gold: return "Gold";
        case ItemId::SpecialFish: return "Red";
        case ItemId::BronzeTicket:
        // The three tickets share one colour.
        case ItemId::SilverTicket:
        case ItemId::GoldTicket: return "Green";
        default: return "Blue";
    }
}

}  // namespace

Node& GoodsCards::cardAt(int index) {
    const auto& cards = node().children();
    if (index < static_cast<int>(cards.size())) return *cards[static_cast<std::size_t>(index)];
    // Needs at least one child, since the first card is the pattern for every copy.
    return cards.front()->clone(&node());
}

void GoodsCards::show(const PropInfo& goods, int frameId) {
    shown_ = 0;
    // A copy takes over the first card's present state, so visibility and colour are set on each
    // card, reused or new.
    const auto dress = [this](const std::string& colour) -> Node& {
        Node& card = cardAt(shown_++);
        card.setActive(true);
        card.get<Image>().setPicture(Picture::load("Theme/Card" + colour));
        return card;
    };
    // Ids and amounts are read in pairs, so the shorter list sets the number of goods.
    for (std::size_t i = 0; i < goods.rewardIds.size() && i < goods.rewardAmount.size(); ++i) {
        const int id = goods.rewardIds[i];
        const int amount = goods.rewardAmount[i];
        Node& card = dress(cardColour(id));
        // A special fish's amount is the fish it grants.
        const bool fish = id == ItemId::SpecialFish;
        // Set both ways, because a reused card may have had its text hidden by a fish or a frame.
        card.child("Text").setActive(!fish);
        // The card's icon keeps its place: only the amount goes through the reward cell.
        card.child<Image>("Icon").setPicture(
            Picture::load(fish ? fmt::format("FishIcons/Fish_{}_1", amount) : fmt::format("Item/{}", id)));
        if (!fish) card.get<ItemEntity>().SetData(id, amount);
    }
    if (frameId > 0) {
        Node& card = dress("Gold");
        card.child("Text").setActive(false);
        card.child<Image>("Icon").setPicture(Picture::load(fmt::format("Frame/{}", frameId)));
    }
    const auto& cards = node().children();
    // With three goods and a frame, cards 0 to 3 are in use and hiding starts at index 4.
    for (std::size_t i = static_cast<std::size_t>(shown_); i < cards.size(); ++i) cards[i]->setActive(false);
}
