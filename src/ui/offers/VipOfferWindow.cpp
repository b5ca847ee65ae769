#include "ui/offers/VipOfferWindow.h"

#include <utility>

#include "engine/core/Config.h"
#include "engine/core/Device.h"
#include "engine/scene/Node.h"
#include "framework/events/GameEvents.h"
#include "framework/localization/LocalizationConfig.h"
#include "game/offers/GameOffers.h"
#include "game/rules/MyGlobal.h"

namespace {
constexpr const char* buyButton = "Window/Content/Button";
constexpr const char* ownedMark = "Window/OWNED";
constexpr const char* explainText = "Window/Explain/AtlasContent/Viewport/Content/Text (TMP)";

void openPage(const char* key) {
    if (const std::string page = Config::text(key); !page.empty()) Device::current().openUrl(page);
}
}  // namespace

void VipOfferWindow::init() {
    UIWindow::init();
    onClick("Window/closeBtn", [this] { OnClickClose(); });
    onClick(buyButton, [this] { OnClickBuy(); });
    onClick("Window/TermsOfUse", [] { openPage(termsPage); });
    onClick("Window/PrivacyPolicy", [] { openPage(privacyPage); });
    if (const std::string key = explainKey(); !key.empty()) node().child<LocalizationConfig>(explainText).SetKey(key);
}

void VipOfferWindow::show() {
    if (!isInit()) init();
    const bool has = owned();
    node().child(buyButton).setActive(!has);
    node().child(ownedMark).setActive(has);
    openedByQueue_ = false;
    UIWindow::show();
}

void VipOfferWindow::showFor(bool isPush) {
    show();
    openedByQueue_ = isPush;
}

void VipOfferWindow::OnClickClose() {
    if (!IsShow()) return;
    close();
    // Always: a pop-up queue that opened this window shows its next entry.
    GameEvents::OnPushRun.raise();
}

void VipOfferWindow::OnClickBuy() {
    if (!IsShow()) return;
    close();
    MyGlobal::BuyBeforeCheckPushOpen();
    GameOffers::MGameOffers()->OnOfferTaken(offerId());
    // A queue that opened this window waits on it; the perk pop-ups just queued come only if it goes on. Opened by
    // anything else, a queue that happens to be serving waits on its own pop-up, which tells it when to go on.
    if (std::exchange(openedByQueue_, false)) GameEvents::OnPushRun.raise();
}
