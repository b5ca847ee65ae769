#pragma once

#include <string>

#include "ui/offers/PassOfferWindow.h"

/// One premium track of a season on offer. Each season has its own window and art; the template holds, per track, a
/// background, a title, a fish and a content list below "Window/ShowBg", and only the shown track's are visible.
/// Showing a track also makes it the one the grant of the one-track offer unlocks.
class PassTrackOfferWindow : public PassOfferWindow {
public:
    static constexpr int tracks = 3;
    static constexpr const char* showBgImage = "Window/ShowBg/Bg";
    static constexpr const char* showTitle = "Window/ShowBg/Title";
    static constexpr const char* showFish = "Window/ShowBg/Fish";
    static constexpr const char* showContent = "Window/ShowBg/Content";

    /// Track 1 to 3; every opener passes `shopOpen` true.
    void Show(int track, bool shopOpen);

    int currentPassCheckId = 1;
    /// The one-track offer; the template may give another.
    int shopId = 17;

    void fields(Fields& fields) override;

protected:
    void init() override;
    /// What the season's window notes as it shows.
    virtual void logShown(int /*track*/) {}
    static std::string element(const char* list, int index) { return list + std::to_string(index + 1); }

private:
    int offerId() const override { return shopId; }
};
