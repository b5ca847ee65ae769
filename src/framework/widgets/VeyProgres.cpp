/*
 * Drives a fill, a cursor, a percentage and step marks from one clamped progress value. `wake`
 * measures the bar and enters the template's mark in the list, and placing marks relies on both,
 * so `setPiecewiseNum` belongs after it. New places leave the marks unlit until the next
 * `updateProgres`.
 */
#include "framework/widgets/VeyProgres.h"

#include <algorithm>

#include "engine/canvas/Image.h"
#include "engine/canvas/Toggle.h"
#include "engine/scene/Fields.h"
#include "framework/localization/LocalizationConfig.h"

REGISTER_COMPONENT(VeyProgres);

void VeyProgres::fields(Fields& fields) {
    Component::fields(fields);
    fields("progresImage", progresImage);
    fields("reverse", reverse);
    fields("progresCursor", progresCursor);
    fields("cursorDif", cursorDif);
    fields("remainingText", remainingText);
    fields("piecewiseSign", piecewiseSign);
}

void VeyProgres::wake() {
    if (progresImage) progresWidth = progresImage->node().size().x;
    // The template's own mark serves as the first; only later ones are clones.
    if (piecewiseSign) piecewiseSignList.push_back(piecewiseSign);
    updateProgres(0);
}

void VeyProgres::updateProgres(float progres) {
    progres_ = std::clamp(progres, 0.f, 1.f);
    // Reversing affects the fill alone: progress 0.3 fills 0.7, while the cursor and text still
    // follow 0.3.
    if (progresImage) progresImage->setFillAmount(reverse ? 1 - progres_ : progres_);
    // The cast drops the fraction, so 0.999 already shows 0 left.
    if (remainingText) remainingText->SetParams({static_cast<int>((1 - progres_) * 100)});
    if (progresCursor) {
        Vec2 place = progresCursor->anchoredPosition();
        // Width 200 and offset 10 put the cursor at 110 for 0.5, and at 200 for 1. The inner max
        // keeps the bounds in order when the offset exceeds the width.
        place.x = std::clamp(progres_ * progresWidth + cursorDif, cursorDif, std::max(cursorDif, progresWidth));
        progresCursor->setAnchoredPosition(place);
    }
    if (!piecewiseSign || piecewiseLocation.empty()) return;
    for (size_t index = 0; index < piecewiseSignList.size() && index < piecewiseLocation.size(); ++index) {
        if (piecewiseSignList[index]) piecewiseSignList[index]->setOnSilently(progres_ >= piecewiseLocation[index]);
    }
}

void VeyProgres::setPiecewiseNum(int num) {
    std::vector<float> location;
    location.reserve(std::max(num, 0));
    // Four steps give 0.25, 0.5, 0.75 and 1; zero or less gives an empty list, which hides the
    // marks.
    for (int index = 0; index < num; ++index)
        location.push_back(std::clamp(static_cast<float>(index + 1) / static_cast<float>(num), 0.f, 1.f));
    setPiecewiseNum(location);
}

void VeyProgres::setPiecewiseNum(const std::vector<float>& location) {
    piecewiseLocation = location;
    if (!piecewiseSign) return;
    // Covers surplus marks too: going from five places to three hides the last two and keeps them
    // for reuse.
    const size_t count = std::max(location.size(), piecewiseSignList.size());
    for (size_t index = 0; index < count; ++index) {
        if (index >= piecewiseSignList.size())
            piecewiseSignList.emplace_back(piecewiseSign->node().clone(piecewiseSign->node().parent()).get<Toggle>());
        Toggle& mark = *piecewiseSignList[index];
        mark.setOnSilently(false);
        mark.node().setActive(index < location.size());
        if (index >= location.size()) continue;
        Vec2 place = mark.node().anchoredPosition();
        place.x = progresWidth * location[index];
        mark.node().setAnchoredPosition(place);
    }
}
