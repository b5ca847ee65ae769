/*
 * Fills the popup from the adornment's row and, on the continue tap, either opens the adornments
 * window for the equip lesson or raises OnPushRun. Show picks the way and keeps it in isGuideEquip
 * until the tap.
 */
#include "ui/adorn/UIGetAdorn.h"

#include "engine/canvas/Image.h"
#include "engine/scene/Node.h"
#include "framework/data/DataManage.h"
#include "framework/data/rows/DAdorn.h"
#include "framework/events/GameEvents.h"
#include "framework/localization/LocalizationConfig.h"
#include "framework/resources/Res.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundName.h"
#include "framework/windows/WindowManage.h"
#include "game/GameConfig.h"
#include "game/record/UserData.h"
#include "game/tutorial/GuideManage.h"
#include "ui/adorn/UIAdorn.h"
#include "ui/road/UIRoadOfEvolution.h"

REGISTER_COMPONENT(UIGetAdorn);

namespace {

constexpr int tutorialAdorn = 1;
constexpr int equipLesson = 27;

}  // namespace

void UIGetAdorn::init() {
    UIWindow::init();
    onClick("Window/NewFish/ContinueBtn", [this] { OnClickContinue(); });
}

void UIGetAdorn::Show(int adornId) {
    if (!isInit()) init();
    adornId_ = adornId;
    // Both conditions count: adornment 1 shown again after the lesson is over takes the ordinary
    // way, as does any other id.
    isGuideEquip = adornId == tutorialAdorn && !GuideManage::Instance().IsOverGuide(equipLesson);
    const DAdorn& row = DataManage::row<DAdorn>(adornId);
    Image& icon = node().child<Image>("Window/NewFish/Icon");
    icon.setPicture(Res::GetAdornIconPath(row.icon));
    // The native size is that of the picture, so it is set after the picture.
    icon.setNativeSize();
    node().child<LocalizationConfig>("Window/NewFish/Explain").SetKey(row.des);
    node().child<LocalizationConfig>("Window/NewFish/FishName").SetKey(row.name);
    show();
    SoundManager::Manage().playEffect(SoundName::Unlock);
}

void UIGetAdorn::OnClickContinue() {
    // Once the popup is closed a further tap ends here, so a quick double tap does not raise
    // OnPushRun twice.
    if (!IsShow()) return;
    close();
    GameConfig::OpenOneKeyRewarding = false;
    if (isGuideEquip) {
        // The road closes before the adornments window opens. Either window may be absent, hence
        // the separate checks.
        if (UIRoadOfEvolution* road = WindowManage::Instance().getWindow<UIRoadOfEvolution>()) road->OutsideClose();
        if (UIAdorn* window = WindowManage::Instance().getWindow<UIAdorn>())
            window->Show(UserData::Manage().currentRoleId(), true);
    } else {
        GameEvents::OnPushRun.raise();
    }
}
