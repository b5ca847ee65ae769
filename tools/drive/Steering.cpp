#include "drive/Steering.h"

#include "battle/arena/Monster.h"
#include "battle/arena/MonsterManage.h"
#include "battle/arena/Obstacle.h"
#include "battle/hud/EnergyRelease.h"
#include "battle/live/ElementsManage.h"
#include "battle/roles/EnemyBase.h"
#include "battle/roles/PlayerBase.h"
#include "battle/roles/RoleManage.h"
#include "drive/Frames.h"
#include "drive/Shown.h"
#include "drive/Touch.h"
#include "engine/core/Fault.h"
#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "framework/windows/UIWindow.h"
#include "game/GameConfig.h"

namespace {

/// How far the thumb pushes the knob, in canvas units: past the ring, so the fish swims at full speed.
constexpr float thumbReach = 160;
/// A new look at the screen this often, as a player's eye would.
constexpr double glance = 0.25;
/// Rivals this close on screen (a share of its width) and a level above are fled from.
constexpr float dangerShare = 0.25f;
/// A running match that stands still this long waits for the player.
constexpr double stillness = 1;
constexpr const char* battleScreen = "UIBattle";
/// The carnival boss runs down a rival this close on screen.
constexpr float chaseShare = 0.3f;
/// Where the harpoon bosses swim; they are the run's, not the map's.
constexpr const char* hornBosses = "GameScenes/HornBoss";
/// A harpoon boss's nose: this far ahead of it on screen, and within this cosine of its heading.
constexpr float noseShare = 0.3f;
constexpr float noseCosine = 0.6f;
/// A rival this close on screen and within this cosine of the fish's heading is worth a sprint.
constexpr float sprintShare = 0.22f;
constexpr float aheadCosine = 0.8f;

std::optional<Vec2> onScreen(const Camera& camera, Vec3 world) {
    const Vec3 at = camera.worldToViewport(world);
    if (at.z <= 0 || at.x < 0 || at.x > 1 || at.y < 0 || at.y > 1) return std::nullopt;
    return Vec2(at.x, at.y);
}

/// True while the match screen is the only window up.
bool onlyTheMatch() {
    const Node* battle = Shown::find(battleScreen);
    if (!battle || !Shown::isShown(*battle)) return false;
    for (const Node* node : Shown::all()) {
        if (node != battle && node->tryGet<UIWindow>()) return false;
    }
    return true;
}

/// The nearest of the living rivals in view, on screen.
std::optional<Vec2> nearestRival(const Camera& camera, Vec2 me) {
    std::optional<Vec2> nearest;
    for (const EnemyBase* rival : RoleManage::Instance()->AllAiRoles) {
        if (!rival->node().active() || rival->life() <= 0) continue;
        const auto at = onScreen(camera, rival->node().position());
        if (at && (!nearest || glm::distance(*at, me) < glm::distance(*nearest, me))) nearest = at;
    }
    return nearest;
}

std::optional<Vec2> nearestPrey(const Camera& camera, Vec2 me) {
    std::optional<Vec2> nearest;
    for (const Handle<Monster>& prey : MonsterManage::Instance()->monsters()) {
        if (!prey || !prey->node().active()) continue;
        const auto at = onScreen(camera, prey->node().position());
        if (at && (!nearest || glm::distance(*at, me) < glm::distance(*nearest, me))) nearest = at;
    }
    return nearest;
}

/// A heading in the world as a direction on screen.
Vec2 screenHeading(const Camera& camera, Vec3 from, Vec3 heading) {
    const auto a = onScreen(camera, from);
    const auto b = onScreen(camera, from + heading);
    if (!a || !b || glm::distance(*a, *b) <= 0) return Vec2(0);
    return glm::normalize(*b - *a);
}

}  // namespace

void Steering::steer(Vec2 direction) {
    Node& stick = Shown::require("UIBattle/JoyStick");
    if (!finger_.isDown() || !origin_) {
        // Where a right-handed player rests the thumb: low on the left.
        origin_ = Touch::offset(stick, Touch::aimAt(stick), {-150, -250});
        finger_.press(*origin_);
    }
    const Vec2 push = glm::length(direction) > 0 ? glm::normalize(direction) * thumbReach : Vec2(0);
    finger_.slideTo(Touch::offset(stick, *origin_, push));
}

Vec2 Steering::choose() const {
    const Camera* camera = Camera::main();
    const PlayerBase* player = RoleManage::Instance()->MyControlPlayer.get();
    if (!camera || !player) return Vec2(0);
    const Vec2 me = onScreen(*camera, player->node().position()).value_or(Vec2(0.5f));
    for (const EnemyBase* rival : RoleManage::Instance()->AllAiRoles) {
        if (!rival->node().active() || rival->life() <= 0 || rival->currentLevel() <= player->currentLevel()) continue;
        if (const auto at = onScreen(*camera, rival->node().position()); at && glm::distance(*at, me) < dangerShare)
            return me - *at;
    }
    // A survival run's mines, sharks and boss hurt at a touch: away from the nearest one in view.
    std::optional<Vec2> danger;
    for (const Handle<Obstacle>& thing : ElementsManage::Instance()->obstacles()) {
        if (!thing || !thing->node().active()) continue;
        const int kind = thing->getObstacleType();
        if (kind != Obstacle::Mine && kind != Obstacle::Shark && kind != Obstacle::SurvivalBoss) continue;
        const auto at = onScreen(*camera, thing->node().position());
        if (at && glm::distance(*at, me) < dangerShare &&
            (!danger || glm::distance(*at, me) < glm::distance(*danger, me)))
            danger = at;
    }
    if (danger) return me - *danger;
    std::optional<Vec2> nearest;
    for (const Handle<Monster>& prey : MonsterManage::Instance()->monsters()) {
        if (!prey || !prey->node().active()) continue;
        const auto at = onScreen(*camera, prey->node().position());
        if (at && (!nearest || glm::distance(*at, me) < glm::distance(*nearest, me))) nearest = at;
    }
    // Gem clusters are worth a detour as much as prey.
    for (const Handle<Obstacle>& thing : ElementsManage::Instance()->obstacles()) {
        if (!thing || !thing->node().active() || thing->getObstacleType() != Obstacle::DiamondCluster) continue;
        const auto at = onScreen(*camera, thing->node().position());
        if (at && (!nearest || glm::distance(*at, me) < glm::distance(*nearest, me))) nearest = at;
    }
    if (nearest) return *nearest - me;
    // Nothing in view: back towards the middle of the arena, where the sea is fullest.
    return onScreen(*camera, Vec3(0)).value_or(Vec2(0.5f)) - me;
}

Vec2 Steering::chooseRecklessly() const {
    const Camera* camera = Camera::main();
    const PlayerBase* player = RoleManage::Instance()->MyControlPlayer.get();
    if (!camera || !player) return Vec2(0);
    const Vec2 me = onScreen(*camera, player->node().position()).value_or(Vec2(0.5f));
    std::optional<Vec2> bigger;
    std::optional<Vec2> any;
    const auto nearer = [me](const std::optional<Vec2>& best, Vec2 at) {
        return !best || glm::distance(at, me) < glm::distance(*best, me);
    };
    for (const EnemyBase* rival : RoleManage::Instance()->AllAiRoles) {
        if (!rival->node().active() || rival->life() <= 0) continue;
        const auto at = onScreen(*camera, rival->node().position());
        if (!at) continue;
        if (nearer(any, *at)) any = at;
        if (rival->currentLevel() >= player->currentLevel() && nearer(bigger, *at)) bigger = at;
    }
    if (bigger) return *bigger - me;
    if (any) return *any - me;
    return onScreen(*camera, Vec3(0)).value_or(Vec2(0.5f)) - me;
}

Vec2 Steering::hunt() const {
    const Camera* camera = Camera::main();
    const PlayerBase* player = RoleManage::Instance()->MyControlPlayer.get();
    if (!camera || !player) return Vec2(0);
    const Vec2 me = onScreen(*camera, player->node().position()).value_or(Vec2(0.5f));
    // The rivals flee the boss and outswim it from afar: a rival close by is run down, else the boss grows on prey.
    if (const auto rival = nearestRival(*camera, me); rival && glm::distance(*rival, me) < chaseShare)
        return *rival - me;
    if (const auto prey = nearestPrey(*camera, me)) return *prey - me;
    if (const auto rival = nearestRival(*camera, me)) return *rival - me;
    return onScreen(*camera, Vec3(0)).value_or(Vec2(0.5f)) - me;
}

Vec2 Steering::huntWithHarpoon() const {
    const Camera* camera = Camera::main();
    const PlayerBase* player = RoleManage::Instance()->MyControlPlayer.get();
    if (!camera || !player) return Vec2(0);
    const Vec2 me = onScreen(*camera, player->node().position()).value_or(Vec2(0.5f));
    if (const Node* bosses = Shown::find(hornBosses)) {
        for (const Node* boss : bosses->children()) {
            if (!boss->active()) continue;
            const auto at = onScreen(*camera, boss->position());
            if (!at || glm::distance(*at, me) > noseShare) continue;
            const Vec2 toMe = me - *at;
            const Vec2 facing = screenHeading(*camera, boss->position(), boss->forward());
            // In front of its nose: out sideways, the shorter way; beside or behind it the hunt goes on.
            if (glm::length(toMe) > 0 && glm::dot(glm::normalize(toMe), facing) > noseCosine) {
                const Vec2 side(-facing.y, facing.x);
                return glm::dot(side, toMe) >= 0 ? side : -side;
            }
        }
    }
    if (const auto rival = nearestRival(*camera, me)) return *rival - me;
    if (const auto prey = nearestPrey(*camera, me)) return *prey - me;
    return onScreen(*camera, Vec3(0)).value_or(Vec2(0.5f)) - me;
}

bool Steering::rivalCloseAhead() const {
    const Camera* camera = Camera::main();
    const PlayerBase* player = RoleManage::Instance()->MyControlPlayer.get();
    if (!camera || !player || player->life() <= 0) return false;
    const Vec3 from = player->node().position();
    const auto me = onScreen(*camera, from);
    const Vec2 heading = screenHeading(*camera, from, player->node().forward());
    if (!me || glm::length(heading) <= 0) return false;
    for (const EnemyBase* rival : RoleManage::Instance()->AllAiRoles) {
        if (!rival->node().active() || rival->life() <= 0) continue;
        const auto at = onScreen(*camera, rival->node().position());
        if (!at || glm::distance(*at, *me) > sprintShare || glm::distance(*at, *me) <= 0) continue;
        if (glm::dot(glm::normalize(*at - *me), heading) > aheadCosine) return true;
    }
    return false;
}

void Steering::sprint(bool held) {
    if (held == sprinting_) return;
    sprinting_ = held;
    Input::push({.kind = held ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp, .key = Key::Space});
}

void Steering::letGo() {
    sprint(false);
    if (finger_.isDown()) finger_.release();
    origin_.reset();
}

bool Steering::play(double seconds, Style style) {
    double frozenFor = 0;
    for (double played = 0; played < seconds;) {
        // A match that stays still past the whistle or a death waits for an answer the screen asks for.
        frozenFor = GameConfig::GameOngoing ? 0 : frozenFor + glance;
        if (!onlyTheMatch() || frozenFor > stillness) {
            letGo();
            return true;
        }
        if (style == Style::Reckless) {
            steer(chooseRecklessly());
        } else if (GameConfig::isBossMode) {
            steer(hunt());
        } else if (GameConfig::isPartyHarpoonsModel) {
            steer(huntWithHarpoon());
            sprint(rivalCloseAhead() && EnergyRelease::sprintAllowed());
        } else {
            steer(choose());
        }
        Frames::pass(glance);
        played += glance;
    }
    return false;
}
