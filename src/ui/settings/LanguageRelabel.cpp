/*
 * Redraws keyed texts after a language change by running one template over the three localizer
 * types below a node and adding up their counts.
 */
#include "ui/settings/LanguageRelabel.h"

#include "engine/scene/Node.h"
#include "framework/localization/LocalizationConfigImage.h"
#include "framework/localization/LocalizationConfigText.h"
#include "framework/localization/LocalizationConfigTextMesh.h"

namespace {

template <class Localizer>
int relabelAll(Node& root) {
    int shown = 0;
    for (Localizer* localizer : root.allBelow<Localizer>()) {
        // Skipped localizers are not counted. One that has no stored arguments is shown again with
        // an empty list.
        if (localizer->localizationKey.empty() || !localizer->configList.empty()) continue;
        // The same key and arguments: only the language is new.
        localizer->SetParams(localizer->TextParams.value_or(std::vector<TextParam>{}));
        ++shown;
    }
    return shown;
}

}  // namespace

int LanguageRelabel::relabel(Node& root) {
    return relabelAll<LocalizationConfigText>(root) + relabelAll<LocalizationConfigTextMesh>(root) +
           relabelAll<LocalizationConfigImage>(root);
}
