/*
 * Turns a page's segments into a star span and an equal share of the bar per gap, then maps a star
 * level to a fill from 0 to 1.
 */
#include "ui/ranks/UILadderItem.h"

#include "engine/canvas/Image.h"
#include "framework/data/rows/DSegment.h"

UILadder::LadderItem::LadderItem(std::vector<const DSegment*> segments) : dSegments(std::move(segments)) {
    // One segment alone has no spacing: its bar is only ever empty or full.
    if (dSegments.size() > 1) spacingRate = 1.f / static_cast<float>(dSegments.size() - 1);
    MinReuire = dSegments.front()->showStar;
    MaxRequire = dSegments.back()->showStar;
}

float UILadder::LadderItem::fillFor(int userStar) const {
    if (userStar >= MaxRequire) return 1;
    if (userStar < MinReuire) return 0;
    // The two checks above keep k inside the list and b above a. With marks at 10, 20 and 40 and
    // 25 stars, k stops at 2 and the fill is 0.5 + 0.5 * 5 / 20 = 0.625.
    std::size_t k = 1;
    while (k < dSegments.size() && dSegments[k]->showStar <= userStar) ++k;
    const float a = static_cast<float>(dSegments[k - 1]->showStar);
    const float b = static_cast<float>(dSegments[k]->showStar);
    return spacingRate * static_cast<float>(k - 1) + spacingRate * (static_cast<float>(userStar) - a) / (b - a);
}

void UILadder::LadderItem::RefreshFill(int userStar) {
    if (imgBar) imgBar->setFillAmount(fillFor(userStar));
}
