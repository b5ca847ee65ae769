/*
 * Runs the controls that the settings windows share, with the player's record, the sound manager
 * and the vibration setting holding the real state. Showing the window binds it on first use, then
 * redraws the name, switches and avatar from that state. The switch handlers change the stored
 * value and redraw from it instead of flipping pictures themselves, and an edited name must pass
 * nameWidth before it is stored. Opening raises OnOpenRoad with false and OnClickClose raises it
 * with true, so a new way of closing has to raise it too.
 */
#include "ui/settings/SettingsWindow.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/canvas/Image.h"
#include "engine/canvas/InputField.h"
#include "engine/canvas/Label.h"
#include "engine/render/Picture.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "framework/events/GameEvents.h"
#include "framework/resources/Res.h"
#include "framework/sound/SoundManager.h"
#include "framework/widgets/VeyImageState.h"
#include "framework/windows/WindowManage.h"
#include "game/GameConfig.h"
#include "game/record/UserData.h"
#include "game/rules/MyGlobal.h"
#include "services/native/Vibrate.h"
#include "ui/avatars/UIHeadInformation.h"

namespace {

constexpr std::string_view nameInput = "Window/NameInput";
constexpr std::string_view musicButton = "Window/Music/Button";
constexpr std::string_view vibrateButton = "Window/Vibrate/Button";
constexpr std::string_view headArea = "Window/ShowHead";
constexpr std::string_view headBadge = "Window/ShowHead/AtlasBtn/RedPoint";
constexpr const char* avatarWindow = "UIHeadInformation";
// The lobby's tune.
constexpr int lobbySeat = 1;

constexpr char32_t cjkFirst = 0x4E00;
constexpr char32_t cjkLast = 0x9FA5;
constexpr char32_t narrowEnd = 0x100;

// The code point that starts at `at`, and how many bytes it takes; a broken sequence is one byte of its own.
std::pair<char32_t, size_t> decode(std::string_view text, size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    // The lead byte's high bits give the length: 0xE4 >> 4 is 0xE, so three bytes. A byte that
    // can't start a character gives 0.
    size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    // Also catches a character cut off by the end of the text. Returning length 1 keeps the loop
    // in nameWidth moving forward.
    if (length == 0 || at + length > text.size()) return {lead, 1};
    // Strips the length bits from the lead. For E4 B8 AD the mask is 0x0F, leaving 4; adding six
    // bits from each following byte gives 0x138, then 0x4E2D.
    char32_t point = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        // Only the lead is used up here, so the byte that broke the sequence is decoded afresh on
        // the next step.
        if ((next & 0xC0) != 0x80) return {lead, 1};
        point = (point << 6) | (next & 0x3F);
    }
    return {point, length};
}

// The button's picture and its mark both show the state: 0 off, 1 on.
void showSwitch(Node& button, bool on) {
    button.get<VeyImageState>().setStateIndexNoSetNative(on ? 1 : 0);
    button.child<VeyImageState>("Icon").setStateIndexNoSetNative(on ? 1 : 0);
}

void showPicture(Node& node, const std::string& path, const std::string& fallback) {
    node.get<Image>().setPicture(Picture::exists(path) ? path : fallback);
}

}  // namespace

int SettingsWindow::nameWidth(std::string_view utf8) {
    int width = 0;
    for (size_t at = 0; at < utf8.size();) {
        const auto [point, length] = decode(utf8, at);
        if (point >= cjkFirst && point <= cjkLast) {
            width += 2;
        } else if (point < narrowEnd) {
            width += 1;
        }
        at += length;
    }
    return width;
}

void SettingsWindow::init() {
    UIWindow::init();
    onClick("Window/Top/Close", [this] { OnClickClose(); });
    onClick("Window/Music/Button", [this] { OnClickMusic(); });
    onClick("Window/Vibrate/Button", [this] { OnClickVibrate(); });
    onClick(headArea, [this] { OnClickHead(); });
    onClick(fmt::format("{}/AtlasBtn", headArea), [this] { OnClickHead(); });
    nameInput_ = child<InputField>(nameInput);
    placeholder_ = child<Label>(fmt::format("{}/InputBox/Placeholder", nameInput));
    nameInput_->onEndEdit.subscribe(this, [this](const std::string& text) { OnNameEndEdit(text); });
    // Keeps the badge current while the window is already open; showHeadInfo sets it on each
    // showing.
    GameEvents::OnHeadRedTipsChange.subscribe(this,
                                              [this] { child(headBadge).setActive(MyGlobal::IsHaveUnclaimedHead()); });
}

void SettingsWindow::show() {
    if (!isInit()) init();
    UIWindow::show();
    GameEvents::OnOpenRoad.raise(false);
    showName();
    showSwitches();
    showHeadInfo();
}

void SettingsWindow::showName() {
    // The current name is shown as the placeholder over an empty input, so ending an edit without
    // typing gives an empty text, which OnNameEndEdit ignores.
    placeholder_->setText(UserData::Manage().Name());
    nameInput_->setText("");
}

void SettingsWindow::showSwitches() {
    showSwitch(node().child(musicButton), SoundManager::Manage().BGMPlayState() > 0);
    showSwitch(node().child(vibrateButton), Vibrate::IsVibrate());
}

bool SettingsWindow::showHeadInfo() {
    // Set before the early return below, because the badge can change while the avatar stays the
    // same.
    child(headBadge).setActive(MyGlobal::IsHaveUnclaimedHead());
    const UserData& user = UserData::Manage();
    // The frame is rebuilt only when the head or the frame differs from what was last drawn. Both
    // remembered numbers start at -1.
    if (curShowHeadInfo == user.curHeadInfoIcon() && curShwoHeadFrame == user.curHeadFrameIcon()) return false;
    curShowHeadInfo = user.curHeadInfoIcon();
    curShwoHeadFrame = user.curHeadFrameIcon();
    // The old widget goes first, and the handle is emptied because the plain-frame branch below
    // does not set it again.
    if (headFrame_) headFrame_->node().destroy();
    headFrame_ = {};
    Node& area = child(headArea);
    if (const Template* look = Res::getHeadFramePre(curShwoHeadFrame)) {
        headFrame_ = Handle<ShowHeadFrame>(&look->instantiate(&area).get<ShowHeadFrame>());
        headFrame_->node().setSiblingIndex(0);
        headFrame_->showHeadInfo(curShowHeadInfo, true);
        child(fmt::format("{}/Head", headArea)).setActive(false);
        return true;
    }
    // A frame without a widget of its own shows the pictures in the plain frame.
    child(fmt::format("{}/Head", headArea)).setActive(true);
    showPicture(child(fmt::format("{}/Head/Head", headArea)), fmt::format("HeadInfo/{}", curShowHeadInfo), "Icon/Fish");
    showPicture(child(fmt::format("{}/Head/Frame", headArea)), fmt::format("Frame/{}", curShwoHeadFrame), "Frame/1");
    return true;
}

void SettingsWindow::OnClickClose() {
    GameEvents::OnOpenRoad.raise(true);
    close();
}

void SettingsWindow::OnNameEndEdit(const std::string& text) {
    if (text.empty()) return;
    // Six Chinese characters make exactly 12 and pass; five with three Latin letters make 13 and
    // are refused.
    if (nameWidth(text) > MaxInputNameLength) {
        // Emptying the input uncovers the placeholder, which still holds the old name.
        nameInput_->setText("");
        return;
    }
    placeholder_->setText(text);
    UserData& user = UserData::Manage();
    user.setName(text);
    // A name is a choice the player made on purpose: it must not wait for the next save to survive a crash.
    user.Save();
}

void SettingsWindow::OnClickMusic() {
    SoundManager& sound = SoundManager::Manage();
    // Worked out once from the music state and given to both settings, so music and effects end up
    // equal even if they differed before.
    const int next = sound.BGMPlayState() > 0 ? 0 : 1;
    sound.setEffectPlayState(next);
    sound.setBGMPlayState(next);
    if (next > 0) {
        GameConfig::nowGameBGMName = MyGlobal::GetBgMusic(lobbySeat);
        sound.playBGM(GameConfig::nowGameBGMName);
    }
    showSwitches();
}

void SettingsWindow::OnClickVibrate() {
    Vibrate::setIsVibrate(!Vibrate::IsVibrate());
    showSwitches();
}

void SettingsWindow::OnClickHead() {
    // Closing comes first, so it happens even when there is no avatar window to open.
    OnClickClose();
    const auto classes = WindowManage::windowClasses();
    // The avatar window belongs to the collection; until the game has it, the button only closes.
    if (std::find(classes.begin(), classes.end(), avatarWindow) == classes.end()) return;
    if (auto* window = WindowManage::Instance().getWindow<UIHeadInformation>()) window->ShowHead();
}
