#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/cloud/StatusCodes.h"
#include "ui/settings/SettingsWindow.h"

class CountryItem;
class Dropdown;
class IGameCenter;

/// The settings window of the lobby: on top of what every settings window has, the language and country choices,
/// the cloud save, the store-version check and the advert consent form.
///
/// The cloud panel runs one action at a time and decides 3 s after it started, from what has arrived by then. An
/// upload that has not answered counts as timed out and may be tried again; a success locks its action until the
/// lobby re-arms it. A restored text is checked before anything is touched: one that does not decode changes
/// nothing at all. A good one replaces the record and reloads the lobby a second later.
class UISettings : public SettingsWindow {
public:
    /// How long the cloud gets to answer before the window decides.
    static constexpr float CloudWaitSeconds = 3;
    /// From a restored record to the reloaded lobby.
    static constexpr float ReloadSeconds = 1;
    /// The country list keeps entries between these world heights, the rest it hides.
    float maxHight = 15;
    float minHight = 12;
    /// Between the tops of two country entries.
    static constexpr float CountryItemHeight = 110;

    void show() override;

    void OnLanguageChanged(int entry);
    void OnClickCountry();
    void OnCountryChange();
    void OnClickCloud();
    void OnClickUpload();
    void OnClickDownload();
    void OnClickCloudClose();
    void OnClickUpdate();
    void OnClickPrivacy();
    void OnUpdateStatusChange();

    bool isCloudOpen() const;

    /// The account service the cloud panel talks to; null, as shipped, is the game's own sign-in and cloud save.
    static void setGameCenter(IGameCenter* center) { gameCenter_ = center; }
    bool isCountryOpen() const;

protected:
    void init() override;
    void lateUpdate() override;
    void update() override;

private:
    void showLanguage();
    void showCountry();
    void showUpdateBadge();

    // The cloud save: UISettingsCloud.cpp.
    void startCloud(bool upload);
    void signInThen(bool upload);
    void upload();
    void download();
    void afterUpload();
    void afterDownload();
    void loadRestored();
    void hideCloud();
    void setCloudBusy(bool busy);

    bool isTurn = false;
    bool isUpdateTurn = false;
    bool isUpOrDown = false;
    std::string uploadData;
    /// The upload's answer comes on the services' thread; empty until it does.
    std::shared_ptr<std::atomic<int>> uploadStatus_;
    std::optional<StatusCodes> uploadStatusCodes;
    std::string downloadData;
    std::optional<StatusCodes> downloadStatusCodes;
    std::vector<Handle<CountryItem>> countryItems;

    static inline IGameCenter* gameCenter_ = nullptr;
};
