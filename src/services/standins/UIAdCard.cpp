/*
 * Shows one advert card at a time and reports its course through callbacks. `open` resets the
 * state, sets the texts, holds the clock and reports `shown`. For a video, `update` then adds up
 * time until `complete` and later `close` are due; the other kinds stay until something calls
 * `close`. Only `close` lets the clock go again.
 */
#include "services/standins/UIAdCard.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/core/Clock.h"
#include "engine/scene/Template.h"
#include "framework/localization/LocalizationConfig.h"

REGISTER_COMPONENT(UIAdCard);

namespace {

// Above every window, pop-up and toast of the game.
constexpr int cardCanvasOrder = 10000;

struct Texts {
    const char* title;
    const char* message;
    const char* close;
};

// These are keys for `LocalizationConfig`, not texts to show. The last return covers a value
// outside the enum.
Texts textsOf(UIAdCard::Kind kind) {
    switch (kind) {
        case UIAdCard::Kind::Video: return {"ui_advert_1", "ui_advert_2", "ui_advert_4"};
        case UIAdCard::Kind::Interstitial: return {"ui_advert_5", "ui_advert_6", "ui_advert_8"};
        case UIAdCard::Kind::Consent: return {"ui_advert_7", "ui_advert_9", "ui_advert_8"};
    }
    return {"", "", ""};
}

}  // namespace

UIAdCard& UIAdCard::instance() {
    static Handle<UIAdCard> card;
    if (!card) {
        Node& layer = Node::create("AdvertCard");
        layer.setPersistent();
        layer.add<Canvas>().setOrder(cardCanvasOrder);
        Node& made = Template::require(TemplatePath).instantiate(&layer);
        // Named after its class, as every window is, so scripts find it by the name they know.
        made.setName("UIAdCard");
        made.setActive(false);
        card = &made.get<UIAdCard>();
    }
    return *card;
}

void UIAdCard::wake() {
    fill_ = &child<Image>("Window/Progress/Fill");
    progress_ = &child("Window/Progress");
    title_ = &child<LocalizationConfig>("Window/Title/Text");
    message_ = &child<LocalizationConfig>("Window/Message");
    closeText_ = &child<LocalizationConfig>("Window/CloseBtn/Text");
    child<Button>("Window/CloseBtn").onClick.subscribe(this, [this] { close(); });
}

bool UIAdCard::open(Kind kind, Reports reports) {
    // Refused before anything is stored, so the open card keeps its own callbacks and none of the
    // new ones run.
    if (open_) return false;
    kind_ = kind;
    reports_ = std::move(reports);
    open_ = true;
    completed_ = false;
    watched_ = 0;
    node().setActive(true);
    const Texts texts = textsOf(kind);
    title_->SetKey(texts.title);
    message_->SetKey(texts.message);
    closeText_->SetKey(texts.close);
    progress_->setActive(kind == Kind::Video);
    showProgress();
    Clock::setHeld(true);
    if (reports_.shown) reports_.shown();
    return true;
}

void UIAdCard::update() {
    if (!open_ || kind_ != Kind::Video) return;
    // Real time, because the card itself holds game time.
    watched_ += Clock::realDeltaTime();
    if (!completed_ && watched_ + timeTolerance >= videoSeconds) complete();
    showProgress();
    // Due at 3 + 1 = 4 seconds of watching. If the `completed` callback has closed the card
    // already, `close` returns at once.
    if (completed_ && watched_ + timeTolerance >= videoSeconds + lingerSeconds) close();
}

void UIAdCard::complete() {
    // Set before the callback, so completion is reported once for each opening.
    completed_ = true;
    message_->SetKey("ui_advert_3");
    closeText_->SetKey("ui_advert_8");
    if (reports_.completed) reports_.completed();
}

void UIAdCard::showProgress() {
    // After 1.5 of 3 seconds this is 0.5; in the lingering second the value goes on past 1.
    fill_->setFillAmount(watched_ / videoSeconds);
}

void UIAdCard::close() {
    if (!open_) return;
    open_ = false;
    node().setActive(false);
    Clock::setHeld(false);
    // Moved out and run last, with the card already closed: `closed` may open the next card, which
    // fills `reports_` anew while this callback is still running.
    Reports reports = std::move(reports_);
    reports_ = {};
    if (reports.closed) reports.closed();
}
