#pragma once

#include <functional>

#include "engine/scene/Component.h"

class Image;
class LocalizationConfig;

/// The game's own card where an advert would play: a sponsored video, a break, or the privacy notice. It lies over
/// everything, takes every touch and holds game time while it is open; the player's focus is not lost. A video is
/// watched to its end after `videoSeconds` of real time and the card then closes by itself a moment later; closed
/// before that, it earns nothing. It reports "completed" before "closed".
class UIAdCard : public Component {
public:
    static constexpr const char* TemplatePath = "UIWindow/UIAdCard";
    static constexpr float videoSeconds = 3;
    static constexpr float lingerSeconds = 1;

    enum class Kind { Video, Interstitial, Consent };

    /// Each may be empty; they run on the main thread.
    struct Reports {
        std::function<void()> shown;
        std::function<void()> completed;
        std::function<void()> closed;
    };

    /// The card, made on first use from its template on a canvas of its own above every other.
    static UIAdCard& instance();

    /// Refused, with false, while a card is open.
    bool open(Kind kind, Reports reports);
    bool isOpen() const { return open_; }
    /// As the close button does.
    void close();

protected:
    void wake() override;
    void update() override;

private:
    void complete();
    void showProgress();

    Kind kind_ = Kind::Video;
    Reports reports_;
    bool open_ = false;
    bool completed_ = false;
    float watched_ = 0;
    Handle<Image> fill_;
    Handle<LocalizationConfig> title_;
    Handle<LocalizationConfig> message_;
    Handle<LocalizationConfig> closeText_;
    Handle<Node> progress_;
};
