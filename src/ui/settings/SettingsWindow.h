#pragma once

#include <string>
#include <string_view>

#include "framework/widgets/ShowHeadFrame.h"
#include "framework/windows/UIWindow.h"

class InputField;
class Label;

/// What the full settings and the short one share: the close button, the player's name with its width rule, the one
/// switch for music and effects, the vibration switch and the avatar with its way to the avatar window. Each window
/// binds its own extras on top. Showing it stops the lobby's currency bar taking touches until it closes.
class SettingsWindow : public UIWindow {
public:
    /// The widest name: a Chinese character counts 2, a Latin one 1.
    static constexpr int MaxInputNameLength = 12;
    /// The width of a name as the rule counts it: 2 for each character from U+4E00 to U+9FA5, 1 for each below
    /// U+0100, and 0 for any other (so a Cyrillic name is always narrow enough). Broken UTF-8 counts 1 a byte.
    static int nameWidth(std::string_view utf8);

    void show() override;

    void OnClickClose();
    /// The end of an edit: an empty text is ignored; a name too wide empties the input and keeps the old name;
    /// otherwise it becomes the player's name, stored at once.
    void OnNameEndEdit(const std::string& text);
    /// One switch for music and effects together; switching on starts the lobby's music again.
    void OnClickMusic();
    void OnClickVibrate();
    /// Closes this window and opens the avatar window.
    void OnClickHead();

protected:
    void init() override;
    /// Refreshes the avatar and its badge; true when the avatar had to be drawn anew.
    virtual bool showHeadInfo();
    void showSwitches();
    void showName();

    int curShowHeadInfo = -1;
    int curShwoHeadFrame = -1;

private:
    Handle<InputField> nameInput_;
    Handle<Label> placeholder_;
    /// The avatar in its frame, the first child of the avatar button.
    Handle<ShowHeadFrame> headFrame_;
};
