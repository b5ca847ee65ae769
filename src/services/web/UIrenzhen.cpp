#include "services/web/UIrenzhen.h"

#include "engine/scene/Scene.h"
#include "framework/localization/LocalizationConfigText.h"
#include "services/GameLink.h"
#include "services/web/RealNameAuth.h"

REGISTER_COMPONENT(UIrenzhen);

void UIrenzhen::init() {
    UIWindow::init();
    nameInput_ = &child<InputField>("Window/NameInput");
    idInput_ = &child<InputField>("Window/IdInput");
    onClick("Window/QuitBtn", [] { Scene::requestQuit(); });
    onClick("Window/RenzhengBtn", [this] { verify(); });
}

void UIrenzhen::show() {
    UIWindow::show();
    // A localizer with no per-language entries waits for its key to be given; these are the template's own.
    for (const char* path : {"Window/Title/Text", "Window/QuitBtn/Text", "Window/RenzhengBtn/Text"}) {
        auto& text = child<LocalizationConfigText>(path);
        text.SetKey(text.localizationKey);
    }
    resetPlaceholders();
}

void UIrenzhen::resetPlaceholders() {
    // Only the hints: what the player typed stays, so that a mistyped digit is mended and not typed again.
    for (const char* path : {"Window/NameInput/Placeholder", "Window/IdInput/Placeholder"}) {
        auto& hint = child<LocalizationConfigText>(path);
        hint.SetKey(hint.localizationKey);
    }
}

void UIrenzhen::verify() {
    run(RealNameAuth::UpdateAuthInfo(nameInput_->text(), idInput_->text(), [this] { answer(); }));
}

void UIrenzhen::answer() {
    const int verdict = RealNameAuth::isNonage();
    if (verdict == RealNameAuth::Adult || verdict == RealNameAuth::Nonage) {
        close();
        GameLink::current().showLobbyAfterIdentityCheck();
        return;
    }
    resetPlaceholders();
    GameLink::current().showToast("ui_Prompt_28");
}
