/*
 * Turns a pop-up's button text into a PopupButtons value in two cuts: commas separate the pieces,
 * and colons separate the fields within one. read() returns as soon as the layout is settled, so
 * later pieces are not parsed.
 */
#include "ui/popups/PopupButtons.h"

#include <charconv>
#include <vector>

#include "engine/core/Fault.h"

namespace {

// The result has at least one piece, even for empty text, so read() may index the first without a
// check. Empty pieces are kept: "a,,b" gives three. The views point into the text and must not
// outlive it.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        pieces.push_back(text.substr(start, end == std::string_view::npos ? text.size() - start : end - start));
        if (end == std::string_view::npos) return pieces;
        start = end + 1;
    }
}

int number(std::string_view cell, std::string_view text, int popupId) {
    int value = 0;
    const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    // The end check rejects "12x", where parsing stops at the x; the error check covers an empty
    // cell and a value too large for int.
    if (error != std::errc() || end != cell.data() + cell.size()) {
        fail("popup {}: \"{}\" in its buttons \"{}\" is not a whole number", popupId, cell, text);
    }
    return value;
}

PopupButtons::Face faceOf(int freeType) {
    switch (freeType) {
        case PopupButtons::FreeAction: return PopupButtons::Face::Plain;
        case PopupButtons::Video: return PopupButtons::Face::Advert;
        default: return PopupButtons::Face::Unchanged;
    }
}

}  // namespace

PopupButtons PopupButtons::read(std::string_view text, int popupId, bool freeSpeedUpLeft) {
    const std::vector<std::string_view> pieces = split(text, ',');
    if (pieces.size() > 3) fail("popup {}: its buttons \"{}\" have more than three pieces", popupId, text);

    PopupButtons buttons;
    const std::vector<std::string_view> free = split(pieces[0], ':');
    buttons.freeType = number(free[0], text, popupId);
    if (free.size() > 1) buttons.freeLabel = std::string(free[1]);

    if (pieces.size() == 1) {
        buttons.face = Face::Plain;
        return buttons;
    }
    buttons.showSkip = true;
    buttons.face = faceOf(buttons.freeType);
    if (pieces.size() == 2) return buttons;

    // This comes before the cost is parsed, so a malformed cost piece does not fail here.
    if (popupId == freeSpeedUpPopup && freeSpeedUpLeft) {
        buttons.freeType = FreeAction;
        buttons.face = Face::Plain;
        return buttons;
    }
    const std::vector<std::string_view> cost = split(pieces[1], ':');
    if (cost.size() < 2)
        fail("popup {}: the cost \"{}\" of its buttons \"{}\" has no amount", popupId, pieces[1], text);
    buttons.showCost = true;
    buttons.costType = number(cost[0], text, popupId);
    // In "3:watch,4:50,1" the cost type is 4 and the amount 50, with the Advert face from type 3.
    buttons.costNumber = number(cost[1], text, popupId);
    return buttons;
}
