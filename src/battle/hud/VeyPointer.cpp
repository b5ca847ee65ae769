/*
 * Places an arrow for a target given as a role or an obstacle; both entry points reduce it to a
 * position and a label for pointAt. That measures the direction from the player on the ground
 * plane, scales it to canvas units, clamps it to the usable area and hides the arrow if the result
 * is well inside. Each update decides visibility anew, so a hidden arrow comes back by itself.
 */
#include "battle/hud/VeyPointer.h"

#include <fmt/format.h>

#include <cmath>

#include "battle/arena/Obstacle.h"
#include "battle/roles/PlayerBase.h"
#include "battle/roles/RoleManage.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "framework/core/MyTools.h"
#include "framework/localization/LocalizationHelper.h"

REGISTER_COMPONENT(VeyPointer);

namespace {

constexpr const char* bossLabelKey = "ui_battle_bossArrow";

}  // namespace

void VeyPointer::fields(Fields& fields) {
    Component::fields(fields);
    fields("limit", limit);
    fields("disMagnify", disMagnify);
}

void VeyPointer::init(Color color) {
    fitLimit();
    if (Node* arrow = node().find("Rotate/Arrow")) {
        if (Image* image = arrow->tryGet<Image>()) image->setColor(color);
    }
    if (Node* label = node().find("Label")) {
        if (Label* text = label->tryGet<Label>()) text->setColor(color);
    }
}

void VeyPointer::fitLimit() {
    const Vec2 canvas = MyTools::MainCanvas ? MyTools::MainCanvas->node().size() : Canvas::designSize;
    // Half extents round the centre: a 900 by 1320 canvas gives 350 by 560.
    limit = canvas / 2.f - Vec2(edgeMargin);
}

void VeyPointer::hide() {
    node().setActive(false);
}

void VeyPointer::updataPointer(const RoleControl* role) {
    if (!role) return hide();
    pointAt(role->node().position(), fmt::format("Lv.{:d}", role->currentLevel()));
}

void VeyPointer::updataPointerToBoss(const Obstacle* obstacle) {
    if (!obstacle) return hide();
    // Read again at every update, so the label follows a change of language.
    const auto& lookup = LocalizationHelper::GetLocalizationText();
    pointAt(obstacle->node().position(),
            lookup ? lookup(bossLabelKey, languageName(LocalizationHelper::CurrentLanguage())) : std::string());
}

void VeyPointer::pointAt(std::optional<Vec3> target, const std::string& label) {
    RoleManage* roles = RoleManage::Instance();
    PlayerBase* player = roles ? roles->MyControlPlayer.get() : nullptr;
    if (!target || !player) return hide();
    const Vec3 from = player->node().position();
    // The target's height is taken as 0, so the height part of the distance comes from the player
    // alone.
    const Vec3 d(target->x - from.x, 0 - from.y, target->z - from.z);
    const Vec2 flat(d.x, d.z);
    // A target straight above or below has no direction on the ground, and normalizing a zero
    // vector would give NaN.
    if (glm::length(d) == 0 || glm::length(flat) == 0) return hide();
    // Read again at every update: a window made wider mid-match widens the canvas, and the arrows go to its edges.
    if (MyTools::MainCanvas) fitLimit();
    const Vec2 dir = glm::normalize(flat);
    const float distance = glm::length(d) * disMagnify;
    // Each axis is clamped on its own: with limits 350 by 560, a scaled offset of (600, 800)
    // becomes (350, 560).
    const float x = std::clamp(dir.x * distance, -limit.x, limit.x);
    const float y = std::clamp(dir.y * distance, -limit.y, limit.y);
    // With those limits the arrow hides while x is within 200 and y within 410 of the centre.
    if (std::abs(x) < limit.x - innerMargin && std::abs(y) < limit.y - innerMargin) return hide();

    node().setActive(true);
    if (Node* labelNode = node().find("Label")) {
        if (Label* text = labelNode->tryGet<Label>()) text->setText(label);
    }
    aim_ = Vec2(x, y);
    node().setLocalPosition(Vec3(aim_, 0));
    // The angle from straight up, 0 to 180, with the sign taken from the side: a target to the
    // right gives -90. The clamp keeps rounding from pushing acos outside its domain.
    float angle = glm::degrees(std::acos(std::clamp(dir.y, -1.f, 1.f)));
    if (d.x > 0) angle = -angle;
    if (Node* rotate = node().find("Rotate")) rotate->setLocalEuler(Vec3(0, 0, angle));
}
