/*
 * Adds the lobby window's own controls to the shared settings: language, country, the
 * store-version check and the advert consent form. Each showing first clears what an earlier one
 * left, such as open panels, turning signs and the upload text, and then reads the current
 * language, country and update state. A country choice arrives as an event raised by a
 * CountryItem, and the answer to it redraws the icon and closes the list. Per frame, update turns
 * the waiting signs whose flags are set and lateUpdate trims the open country list.
 */
#include "ui/settings/UISettings.h"

#include <fmt/format.h>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Dropdown.h"
#include "engine/canvas/Image.h"
#include "engine/core/Device.h"
#include "engine/core/Math.h"
#include "engine/scene/Node.h"
#include "framework/core/MyTools.h"
#include "framework/events/GameEvents.h"
#include "framework/localization/LocalizationHelper.h"
#include "framework/resources/Res.h"
#include "game/GameConfig.h"
#include "game/record/UserData.h"
#include "services/AppInfo.h"
#include "services/adverts/OvraGlogbal.h"
#include "services/web/AppStoreVersion.h"
#include "ui/settings/CountryItem.h"
#include "ui/settings/LanguageEntries.h"
#include "ui/settings/LanguageRelabel.h"

REGISTER_COMPONENT(UISettings);

namespace {

constexpr std::string_view language = "Window/Language/Dropdown";
constexpr std::string_view country = "Window/Country/Dropdown";
constexpr std::string_view countryList = "Window/Country/Dropdown/Template";
constexpr std::string_view countryContent = "Window/Country/Dropdown/Template/Viewport/Content";
constexpr std::string_view cloudPanel = "CloudStorage";
constexpr std::string_view checkOverlay = "CheckUpdate";
// A turn a frame, clockwise on the screen.
constexpr float turnDegrees = -1;
// What `UpdateStatus` holds.
constexpr int updateNoAnswer = 0;
constexpr int updateNewer = 1;
constexpr int updateCurrent = 2;

// Only the z angle changes, by one degree a call, so the speed follows the frame rate.
void turn(Node& sign) {
    const Vec3 euler = sign.localEuler();
    sign.setLocalEuler(Vec3(euler.x, euler.y, euler.z + turnDegrees));
}

}  // namespace

void UISettings::init() {
    SettingsWindow::init();
    Dropdown& choice = child<Dropdown>(language);
    std::vector<std::string> names;
    // Options must keep the order of LanguageEntries, because the dropdown reports a place that
    // languageOf turns back into a language. Entry 3 asks for ui_setup_lang_3, with English passed
    // as the language; when no text lookup is set, the language's own languageName stands in.
    for (size_t entry = 0; entry < LanguageEntries::entries.size(); ++entry)
        names.push_back(LocalizationHelper::GetLocalizationText()
                            ? LocalizationHelper::GetLocalizationText()(fmt::format("ui_setup_lang_{}", entry),
                                                                        languageName(Language::English))
                            : std::string(languageName(LanguageEntries::entries[entry])));
    choice.setOptions(std::move(names));
    choice.onChanged.subscribe(this, [this](int entry) { OnLanguageChanged(entry); });
    onClick(country, [this] { OnClickCountry(); });
    onClick("Window/BtnUp", [this] { OnClickCloud(); });
    onClick("CloudStorage/Assess/YellowButton", [this] { OnClickUpload(); });
    onClick("CloudStorage/Assess/BuleButton", [this] { OnClickDownload(); });
    onClick("CloudStorage/Assess/AssessClose", [this] { OnClickCloudClose(); });
    onClick("Window/ToUpdate", [this] { OnClickUpdate(); });
    onClick("Window/Privacy", [this] { OnClickPrivacy(); });
    // The hidden store button of another platform: nothing to do here.
    onClick("Window/ButtonIOS", [] {});
    // Kept as handles, so lateUpdate can pass over an entry that no longer exists.
    for (Node* entry : child(countryContent).children())
        if (auto* item = entry->tryGet<CountryItem>()) countryItems.emplace_back(item);
    GameEvents::OnCountryChange.subscribe(this, [this] { OnCountryChange(); });
    GameEvents::OnUpdateStatusChange.subscribe(this, [this] { OnUpdateStatusChange(); });
}

void UISettings::show() {
    if (!isInit()) init();
    child(cloudPanel).setActive(false);
    isTurn = false;
    child(checkOverlay).setActive(false);
    isUpdateTurn = false;
    uploadData.clear();
    child(countryList).setActive(false);
    SettingsWindow::show();
    showLanguage();
    showCountry();
    showUpdateBadge();
    OvraGlogbal* adverts = OvraGlogbal::Instance();
    // Hidden when there is no advert service as well as when the service says the button is not
    // needed.
    child("Window/Privacy").setActive(adverts && adverts->IsPrivacySettingsButtonEnabled());
}

void UISettings::showLanguage() {
    // Set silently because OnLanguageChanged ends by calling this; a reported change would lead
    // straight back into it.
    child<Dropdown>(language).setValueSilently(LanguageEntries::entryOf(LocalizationHelper::CurrentLanguage()));
}

void UISettings::OnLanguageChanged(int entry) {
    // Every localized text, the lobby's included, follows the change at once.
    LocalizationHelper::setCurrentLanguage(LanguageEntries::languageOf(entry));
    // Runs after the new language is set, since the texts are shown again in whatever language is
    // current. Without a main canvas it is skipped.
    if (MyTools::MainCanvas) LanguageRelabel::relabel(MyTools::MainCanvas->node());
    showLanguage();
}

void UISettings::showCountry() {
    child<Image>(fmt::format("{}/Icon", country)).setPicture(Res::getCountryIcon(UserData::Manage().Country()));
}

bool UISettings::isCountryOpen() const {
    return child(countryList).activeSelf();
}

void UISettings::OnClickCountry() {
    Node& list = child(countryList);
    // The same button opens and closes the list. The test after it reads the new state, so only an
    // opening goes on to scroll.
    list.setActive(!list.activeSelf());
    if (!list.activeSelf()) return;
    Node& content = child(countryContent);
    // Only the vertical place changes. Countries count from 1: country 1 gives 0 and country 5
    // gives 5 * 110 - 110 = 440.
    const Vec2 at = content.anchoredPosition();
    // The current country's entry at the top.
    content.setAnchoredPosition(Vec2(at.x, UserData::Manage().Country() * CountryItemHeight - CountryItemHeight));
}

void UISettings::OnCountryChange() {
    showCountry();
    child(countryList).setActive(false);
}

void UISettings::lateUpdate() {
    if (!isCountryOpen()) return;
    for (const Handle<CountryItem>& item : countryItems) {
        if (!item) continue;
        // Hidden entries are measured as well, so they return when scrolled back. With the default
        // bounds an entry shows strictly between 12 and 15.
        const float height = item->node().position().y;
        item->node().setActive(height > minHight && height < maxHight);
    }
}

void UISettings::update() {
    if (isTurn) turn(child("CloudStorage/Assess/Load"));
    if (isUpdateTurn) turn(child("CheckUpdate/Image"));
}

void UISettings::showUpdateBadge() {
    child("Window/ToUpdate/RedPoint").setActive(GameConfig::UpdateStatus() == updateNewer);
}

void UISettings::OnUpdateStatusChange() {
    if (isInit()) showUpdateBadge();
}

void UISettings::OnClickUpdate() {
    // Saved before the request, as the answer may send the player out of the game to the store
    // page.
    UserData::Manage().Save();
    child(checkOverlay).setActive(true);
    isUpdateTurn = true;
    // The answer may come after the window is gone, so the handle is tested before anything is
    // touched. Whatever the answer, the overlay and its turning sign are ended first.
    run(AppStoreVersion::GetVersion({}, [self = Handle<UISettings>(this)](const std::optional<std::string>& version) {
        if (!self) return;
        self->child(checkOverlay).setActive(false);
        self->isUpdateTurn = false;
        if (!version || version->empty()) {
            GameConfig::setUpdateStatus(updateNoAnswer);
            MyTools::sendGaomeTips("ui_Prompt_19");
        } else if (*version != AppInfo::version()) {
            const std::string page = AppStoreVersion::pageAddress();
            // With no page address nothing opens, but the status is still set.
            if (!page.empty()) Device::current().openUrl(page);
            GameConfig::setUpdateStatus(updateNewer);
        } else {
            GameConfig::setUpdateStatus(updateCurrent);
            MyTools::sendGaomeTips("ui_setup_8");
        }
    }));
}

void UISettings::OnClickPrivacy() {
    // Without an advert service the button does nothing.
    if (OvraGlogbal* adverts = OvraGlogbal::Instance()) adverts->PresentCMPForm();
}
