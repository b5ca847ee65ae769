// The cloud save of the settings window: the panel, sign-in when needed, the upload and the restore.

#include "engine/scene/Node.h"
#include "framework/core/MyTools.h"
#include "framework/windows/WindowManage.h"
#include "game/GameConfig.h"
#include "game/league/MyPartyLogic.h"
#include "game/record/UserData.h"
#include "game/rules/MyGlobal.h"
#include "services/cloud/QuorrelGameCenter.h"
#include "ui/lobby/LobbyFlow.h"
#include "ui/lobby/UIMain.h"
#include "ui/settings/UISettings.h"

namespace {

// Upload and download share this one timer name, so a single cancel drops whichever decision is
// waiting.
constexpr const char* cloudTimer = "cloud";
constexpr std::string_view assess = "CloudStorage/Assess";
constexpr int lobbyMap = 1;
// No answer yet from the services' thread.
constexpr int unanswered = -1;

/// The game's own account service, reached through its static door.
class GameAccounts : public IGameCenter {
public:
    bool IsSignIn() const override { return QuorrelGameCenter::IsSignIn(); }
    void setIsSignIn(bool signedIn) override { QuorrelGameCenter::setIsSignIn(signedIn); }
    void Init(bool isDebug) override { QuorrelGameCenter::Init(isDebug); }
    void Authenticate(StatusCallback onSignIn) override { QuorrelGameCenter::Authenticate(std::move(onSignIn)); }
    void OpenSavedGame(const std::string& filename, SavedGameCallback onOpen) override {
        QuorrelGameCenter::OpenSavedGame(filename, std::move(onOpen));
    }
    void SaveGame(const std::string& filename, const std::string& savedData, StatusCallback onSave) override {
        QuorrelGameCenter::SaveGame(filename, savedData, std::move(onSave));
    }
    void ReportScore(const std::string& id, std::int64_t score, StatusCallback callback) override {
        QuorrelGameCenter::ReportScore(id, score, std::move(callback));
    }
    void ShowLeaderboard(const std::string& id) override { QuorrelGameCenter::ShowLeaderboard(id); }
    void LoadLeaderboardData(const std::string& id, UserScope userScope, int from, int num, TimeScope timeScope,
                             LeaderboardCallback callback) override {
        QuorrelGameCenter::LoadLeaderboardData(id, userScope, from, num, timeScope, std::move(callback));
    }
};

// A service set through setGameCenter wins. Otherwise the game's own is used, built on the first
// call and kept for the rest of the run.
IGameCenter& accounts(IGameCenter* chosen) {
    static GameAccounts game;
    return chosen ? *chosen : game;
}

}  // namespace

bool UISettings::isCloudOpen() const {
    return child("CloudStorage").activeSelf();
}

void UISettings::OnClickCloud() {
    // Each opening starts with no texts and no answers, so a decision can't be made from the
    // result of an earlier action.
    uploadData.clear();
    downloadData.clear();
    uploadStatusCodes.reset();
    downloadStatusCodes.reset();
    // A decision still pending from an earlier opening belongs to an action the player has left behind.
    cancel(cloudTimer);
    // Puts the buttons back before the panel appears, in case an earlier action left it busy.
    setCloudBusy(false);
    child("CloudStorage").setActive(true);
}

void UISettings::OnClickCloudClose() {
    hideCloud();
}

void UISettings::hideCloud() {
    // Ends the busy look along with the panel. Both decisions and a failed sign-in come through
    // here as well as the close button.
    setCloudBusy(false);
    child("CloudStorage").setActive(false);
}

void UISettings::setCloudBusy(bool busy) {
    // The buttons and the waiting sign are opposites: while one action runs neither button can be
    // pressed, which keeps a second from starting. The isTurn flag set at the end makes update
    // turn the sign.
    Node& panel = child(assess);
    panel.child("YellowButton").setActive(!busy);
    panel.child("BuleButton").setActive(!busy);
    panel.child("Load").setActive(busy);
    isTurn = busy;
}

void UISettings::OnClickUpload() {
    // A successful upload clears this flag. Until it is set again the button only shows a tip, and
    // the panel stays ready.
    if (!GameConfig::isCanUpload) return MyTools::sendGaomeTips("ui_Prompt_22");
    startCloud(true);
}

void UISettings::OnClickDownload() {
    // Cleared once a decodable save has been accepted; from then on the button only shows the tip.
    if (!GameConfig::isCanDownload) return MyTools::sendGaomeTips("ui_Prompt_22");
    startCloud(false);
}

void UISettings::startCloud(bool isUpload) {
    // Set before the sign-in test, so the buttons are also gone while the player is signing in.
    setCloudBusy(true);
    IGameCenter& center = accounts(gameCenter_);
    if (center.IsSignIn()) return isUpload ? upload() : download();
    // Sign-in may outlast the window, hence the handle. Success carries on with the action that
    // was asked for; any other status is reported and the panel closes.
    center.Authenticate([self = Handle<UISettings>(this), isUpload](StatusCodes status) {
        if (!self) return;
        if (status == StatusCodes::Success) return isUpload ? self->upload() : self->download();
        MyGlobal::sendGameToCloundType(static_cast<int>(status));
        self->hideCloud();
    });
}

void UISettings::upload() {
    // With no text or an empty one, nothing is sent and no timer is set: the panel closes with a
    // tip.
    std::optional<std::string> text = UserData::Manage().GetSaveGameData();
    if (!text || text->empty()) {
        hideCloud();
        return MyTools::sendGaomeTips("ui_Prompt_14");
    }
    uploadData = std::move(*text);
    // The answer comes on the services' own thread: it only stores the status, for the decision below to read.
    auto status = std::make_shared<std::atomic<int>>(unanswered);
    // The window and the callback share this value. A late answer therefore still has somewhere to
    // write when the window is gone, and since each upload makes a new one, it can't be taken for
    // the answer to a later upload.
    uploadStatus_ = status;
    accounts(gameCenter_).SaveGame("", uploadData, [status](StatusCodes code) {
        status->store(static_cast<int>(code));
    });
    isUpOrDown = true;
    // The decision always waits the full 3 seconds, even when the answer arrives at once.
    after(cloudTimer, CloudWaitSeconds, [this] { afterUpload(); });
}

void UISettings::afterUpload() {
    // A missing status counts the same as one that has not been answered.
    const int status = uploadStatus_ ? uploadStatus_->load() : unanswered;
    // Silence is no success: an upload that has not answered is reported as timed out, and may be tried again.
    uploadStatusCodes = status == unanswered ? StatusCodes::Timeout : static_cast<StatusCodes>(status);
    hideCloud();
    if (*uploadStatusCodes == StatusCodes::Success) {
        // Only success locks the upload; a timeout or an error leaves the flag alone, so the
        // player can try again.
        GameConfig::isCanUpload = false;
        return MyTools::sendGaomeTips("ui_Prompt_13");
    }
    MyGlobal::sendGameToCloundType(static_cast<int>(*uploadStatusCodes));
}

void UISettings::download() {
    // Sign-in may answer when the window is no longer active, and then no restore is started.
    if (!node().active()) return;
    accounts(gameCenter_)
        .OpenSavedGame("",
                       [self = Handle<UISettings>(this)](StatusCodes status, const std::optional<std::string>& text) {
                           if (!self) return;
                           self->downloadStatusCodes = status;
                           // An answer without a text is stored as an empty one, which
                           // afterDownload refuses.
                           self->downloadData = text.value_or("");
                       });
    isUpOrDown = false;
    after(cloudTimer, CloudWaitSeconds, [this] { afterDownload(); });
}

void UISettings::afterDownload() {
    // Silence reads as Success here but still changes nothing: downloadData was emptied when the
    // panel opened, so the empty test below turns it away with its own tip.
    const StatusCodes status = downloadStatusCodes.value_or(StatusCodes::Success);
    hideCloud();
    if (status != StatusCodes::Success) return MyGlobal::sendGameToCloundType(static_cast<int>(status));
    // Nothing came, or something that is no save of this game: the record stays exactly as it is.
    if (downloadData.empty() || !UserData::canDecode(downloadData)) {
        cancelTimers();
        stopRoutines();
        return MyTools::sendGaomeTips("ui_Prompt_16");
    }
    // Reached only with a text that decodes, so a refused restore leaves the download available.
    GameConfig::isCanDownload = false;
    MyTools::sendGaomeTips("ui_Prompt_15");
    // The redraw and reload hang on the callback given to Init, because loadRestored reads the
    // name and country back from the record.
    UserData::Manage().Init(downloadData, [this] { loadRestored(); });
}

void UISettings::loadRestored() {
    // For the second it stays open, the window shows the restored player.
    showName();
    showCountry();
    // The lobby window may be absent, and the reload is set up either way.
    if (UIMain* lobby = WindowManage::Instance().getWindow<UIMain>()) lobby->clearUiMain();
    after(ReloadSeconds, [this] {
        // Goes through OnClickClose and not plain close, so that OnOpenRoad is raised with true
        // before the lobby is loaded again.
        OnClickClose();
        cancelTimers();
        stopRoutines();
        // loadMap can be unset. The steps after it work on the restored record and run in either
        // case.
        if (LobbyFlow::loadMap) LobbyFlow::loadMap(lobbyMap);
        UserData& user = UserData::Manage();
        user.UpdateRank();
        user.UpdateLiveRecord();
        user.refresh();
        MyPartyLogic::OnPartySettlement();
    });
}
