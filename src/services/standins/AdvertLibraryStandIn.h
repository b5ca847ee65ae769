#pragma once

#include <memory>
#include <mutex>

#include "services/native/NativeProxy.h"
#include "services/standins/StandInClass.h"
#include "services/standins/UIAdCard.h"

/// The advert and attribution library, played by the game: videos and breaks on the game's own card, the privacy
/// notice on the same card, and attribution events into the analytics file. Its calls and listener reports are the
/// library's; the reports come from the stand-ins' thread. Adverts are always ready once started, unless the
/// configuration says "standIns.advertsReady": false.
class AdvertLibraryStandIn : public StandInClass {
public:
    NativeValue callStatic(const std::string& method, const NativeArgs& args) override;

private:
    void tell(const std::shared_ptr<NativeProxy>& listener, const std::string& method, NativeArgs args = {});
    bool ready();
    void showCard(UIAdCard::Kind kind);

    std::mutex lock_;
    bool started_ = false;
    bool cardOpen_ = false;
    bool advertsReady_ = true;
    std::shared_ptr<NativeProxy> interstitialListener_;
    std::shared_ptr<NativeProxy> rewardListener_;
};
