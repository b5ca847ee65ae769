/*
 * Drives a computer-controlled fish from its setup for a match to its death, revival or removal.
 * InitRole loads the record, the models and the action list; after that each fixed step picks the
 * first action in the list whose condition holds, lets it set moveDirection, and then moves and
 * turns the body. judge and RunAction share remembered targets, which judge fills and both may
 * clear, so a choice can last over many steps. Meals, hits and buffs arrive from outside those
 * steps and work through named timers, flags and the current model. Harpoon matches use their own
 * record, sprint and death path.
 */
#include "battle/roles/EnemyBase.h"

#include <fmt/format.h>

#include "battle/roles/AnimationTrigger.h"
#include "battle/roles/ArenaContacts.h"
#include "battle/roles/PlayerBase.h"
#include "battle/roles/RoleBase.h"
#include "battle/roles/RoleManage.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Fields.h"
#include "framework/core/MyTools.h"
#include "framework/core/Utils.h"
#include "framework/data/DataManage.h"
#include "framework/data/rows/DAction.h"
#include "framework/data/rows/DBattle.h"
#include "framework/data/rows/DBehavior.h"
#include "framework/data/rows/DHarpoonBattle.h"
#include "framework/data/rows/DRole.h"
#include "framework/events/GameEvents.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundName.h"
#include "game/GameConfig.h"
#include "game/rules/MyGlobal.h"
#include "services/native/Vibrate.h"

REGISTER_COMPONENT(EnemyBase);

namespace {

constexpr float deathEffectSeconds = 1.5f;
constexpr float harpoonDeathEffectDelay = 0.2f;
constexpr float growthSeconds = 0.9f;
constexpr const char* evolutionEffectTimer = "closeEvolutionEffect";
constexpr float speedUpSpeed = 17;
constexpr int meatShare = 5;
constexpr float reviveWallGap = 5;
constexpr float reviveDistancePerLevel = 25;

/// A whole number from 0 to 99 that succeeds when it is at most the odds.
bool roll(int odds) {
    return Random::range(0, 100) <= odds;
}

float distanceSquared(Vec3 a, Vec3 b) {
    const Vec3 d = a - b;
    return glm::dot(d, d);
}

// A null role counts as not alive, so an emptied handle can be passed in without a check of its
// own.
bool alive(const RoleControl* role) {
    return role && !role->isDeath && role->life() > 0 && role->node().active();
}

}  // namespace

void EnemyBase::fields(Fields& fields) {
    RoleControl::fields(fields);
    fields("fishParents", fishParents);
}

// Read from the level's record and not from the node, whose scale moves during a growth animation;
// sight and wall distance therefore do not waver with it. Without a record the scale is 1.
float EnemyBase::ownScale() const {
    if (isHarpoonMode()) return MyDHarpoonBattle ? MyDHarpoonBattle->fishscale : 1;
    return MyBattleData ? MyBattleData->scale : 1;
}

void EnemyBase::InitRole(int index, int roleId, int skinId, int nId, const DCountryName* _dCountryName) {
    currentRoleIndex = 1;
    isPlayer = false;
    currentRoleId = roleId;
    curSkinId = skinId;
    createId = index;
    // Ids of 0 and below never preload a chain of bigger fish.
    isCanEvolution = roleId > 0;
    _behavior = DataManage::Instance().getData<DBehavior>(nId);
    InitControl(_dCountryName);
    // A buff end still pending from an earlier use of this object would otherwise fire in the new
    // match and reset speed or eating range.
    stopBuffTimers();
    if (_behavior) {
        // The cap still uses no bonus here, so a positive bonus raises only the maximum.
        setLife(life() + static_cast<float>(_behavior->HPcontrol));
        setHPcontrol(HPcontrol() + _behavior->HPcontrol);
        setAtkcontrol(Atkcontrol() + _behavior->Atkcontrol);
    }
    // Needs _behavior, from which it takes the actions, team and speed.
    initActionControl();
    // The models come before the mouth setup, because SetRoleAnimationTrigger hands currentRole to
    // the trigger.
    LoadRole();
    SetRoleAnimationTrigger();
    // An index past the list of start points leaves the bot where its node already stands.
    if (createId < static_cast<int>(GameConfig::thisGameEnemyCreatePoints.size())) {
        node().setPosition(GameConfig::thisGameEnemyCreatePoints[createId]);
    }
    sprintCooling = sprintIning = false;
}

void EnemyBase::InitControl(const DCountryName* record) {
    RoleControl::InitControl(record);
}

void EnemyBase::LoadRole() {
    RoleManage& manager = *RoleManage::Instance();
    const int fishCount = DataManage::Instance().getDataCount(DRole::TableName);
    // A missing or empty mount falls back to the bot's own node, so a template with fewer mounts
    // than models still shows them.
    const auto mount = [this](int index) -> Node* {
        return index < static_cast<int>(fishParents.size()) && fishParents[index] ? fishParents[index].get() : &node();
    };
    const auto load = [&](int fish, int at, bool shown) -> RoleBase* {
        // A rival grows into a fish that may not come in its skin; it then wears that fish's own look.
        const bool skinned = Resources::exists(fmt::format("Templates/Roles/{}_{}.xml", fish, curSkinId));
        RoleBase* model = manager.GetLoadRole(std::to_string(fish), skinned ? curSkinId : 1, false, false);
        if (!model) return nullptr;
        model->node().setParent(mount(at));
        model->node().setLocalPosition(Vec3(0));
        model->node().setActive(shown);
        return model;
    };
    firstRole = secondRole = thirdRole = nullptr;
    // Three models are prepared only where the bot can turn into another fish during the match.
    // The last fish of the table has no successor, and survival and harpoon matches keep a single
    // model.
    const bool preload = GameConfig::isCanEvolutionLoad && isCanEvolution && currentRoleId != fishCount &&
                         GameConfig::gameType != MatchType::Survival && !isHarpoonMode();
    if (preload) {
        firstRole = load(currentRoleId, 0, true);
        if (firstRole) firstRole->initRole(false, 1, 0, nullptr, std::nullopt);
        for (int step = 1; step <= 2; ++step) {
            // Near the end of the table the chain is shorter: with 20 fish and a bot of fish 19,
            // step 1 loads fish 20 and step 2 would be 21, so thirdRole stays null.
            if (currentRoleId + step > fishCount) continue;
            RoleBase* model = load(currentRoleId + step, step, false);
            if (model) model->initRole(false, 1, 0, nullptr, std::nullopt);
            (step == 1 ? secondRole : thirdRole) = model;
        }
    } else {
        firstRole = load(currentRoleId, 0, true);
        if (firstRole) {
            firstRole->initRole(false, _behavior ? _behavior->harpoonLvl : 1, _behavior ? _behavior->harpoonId : 0,
                                this, MyGlobal::GetAdornLoad(false, _behavior ? _behavior->fishAdorn : "0"));
        }
    }
    currentRole = firstRole;
    if (currentRole) curUseHeadId = currentRole->curUseHeadId;
}

// Has to run again whenever the current model, its id or the level changes, since the trigger
// keeps the role it was given and the capsule's size is looked up by fish id and level. Without a
// timing record the capsule keeps its size.
void EnemyBase::SetRoleAnimationTrigger() {
    setRoleCapsuleCollider();
    if (!RoleAnimationTrigger) return;
    RoleAnimationTrigger->init(currentRole.get());
    if (const DAniTiming* timing = MyGlobal::getDAniTiming(currentRoleId)) {
        RoleAnimationTrigger->setCapsuleCollider(
            MyGlobal::getAniTimingInfo(MyGlobal::getAniTimingInfo(*timing, currentLevel())));
    }
}

// The decision loop.

void EnemyBase::initActionControl() {
    _myDActions = GetDActions();
    // A bot object serves match after match; nothing it remembered may lead it in the next.
    _curLookBoos = _curLookMeat = _curLookMonster = _curLookProp = nullptr;
    _counterattackTarget = _curLookRoleToLevel = _curLookRoleToHp = _curLookBigEnemy = _sameTeamRole = nullptr;
    onHarpoonEscapeRole = onHarpoonAtkRole = nullptr;
    isAssaulting = false;
    // A cooldown left pending could end an assault of the new match early, and an old
    // RefreshCounterattack could drop a target just taken.
    cancel("coolingAssault");
    cancel("RefreshCounterattack");
    teamNumber = _behavior ? _behavior->aiTeam : 0;
    // In harpoon matches the speed is not taken from the behavior record, and CheckCounterattack
    // refuses there too, so the check for that action is skipped.
    if (!isHarpoonMode()) {
        if (_behavior) moveSpeed = _behavior->moveSpeed;
        CheckIsHaveCounterattack();
    }
    // A random first heading, so that a bot for which no action holds still swims somewhere; it
    // keeps the last heading until an action or the boundary changes it.
    moveDirection = Vec3(Random::range(-1.f, 1.f), 0, Random::range(-1.f, 1.f));
}

// Keeps the order of the behavior's ids, which is the priority decide works by. Id 0 is not looked
// up but stands for one shared default action, static so that the stored pointer stays valid. Ids
// without a row are skipped.
std::vector<const DAction*> EnemyBase::GetDActions() const {
    static const DAction avoidBoss{};
    std::vector<const DAction*> actions;
    if (!_behavior) return actions;
    for (int id : _behavior->getAiControl()) {
        if (id == 0) {
            actions.push_back(&avoidBoss);
        } else if (const DAction* action = DataManage::Instance().getData<DAction>(id)) {
            actions.push_back(action);
        }
    }
    return actions;
}

void EnemyBase::CheckIsHaveCounterattack() {
    _isHaveCounterattack = false;
    for (const DAction* action : _myDActions) {
        if (action->actionType != Counterattack) continue;
        _isHaveCounterattack = true;
        // With several such actions in the list the last one sets the duration.
        _counterattackDuration = action->actionValue;
    }
}

void EnemyBase::CheckCounterattack(RoleControl& attacker) {
    if (isHarpoonMode() || !_isHaveCounterattack) return;
    // One target at a time: while one is remembered, a further attacker neither replaces it nor
    // extends its time. If the remembered one is dead it is dropped here, and the next hit can set
    // a new one.
    if (_counterattackTarget) {
        if (_counterattackTarget->isDeath || _counterattackTarget->life() <= 0) _counterattackTarget = nullptr;
        return;
    }
    _counterattackTarget = attacker;
    after("RefreshCounterattack", static_cast<float>(_counterattackDuration), [this] { RefreshCounterattack(); });
}

void EnemyBase::RefreshCounterattack() {
    _counterattackTarget = nullptr;
}

void EnemyBase::coolingAssault() {
    isAssaulting = false;
}

void EnemyBase::fixedUpdate() {
    // Outside a running match, or when dead, the bot neither thinks nor moves.
    if (!GameConfig::GameOngoing || isDeath || GameConfig::OnGameOver) return;
    const DAction* winner = decide();
    // The sprint is tried before the movement, so a raised speed already counts in this step.
    if (winner && isHarpoonMode()) GotoSprint(*winner);
    MoveForDirection(Clock::deltaTime());
    refreshEffects();
}

// Runs at most one action per step. Actions behind the winner are not judged, so their remembered
// targets stay as they were until the list gets that far again.
const DAction* EnemyBase::decide() {
    for (const DAction* action : _myDActions) {
        if (!judgeActionSuccess(*action)) continue;
        RunAction(*action);
        return action;
    }
    return nullptr;
}

bool EnemyBase::judgeActionSuccess(const DAction& action) {
    // Refreshed ahead of judge, which reads the flag to give up flights that would press the bot
    // against a wall.
    isNearWall = JudgeRoleNearForWall();
    const int type = action.actionType;
    if (isHarpoonMode()) {
        // A harpoon boss keeps away from no boss, itself included.
        if (isHornBoss && type == AvoidBoss) return false;
        // The harpoon match knows just these six actions; others in the behavior's list are passed
        // over there without touching their memories.
        if (type != AvoidBoss && type != EatMeat && type != SameTeam && type != AtkForRange && type != EscapeForRange &&
            type != Assault) {
            return false;
        }
    } else if (type < AvoidBoss || type > SameTeam) {
        return false;
    }
    return judge(action);
}

// Measures to one wall per axis, chosen by the sign of the coordinate, which relies on the
// boundaries lying on both sides of zero. With a left boundary of -50, a bot at x = -44 has a gap
// of 6; at scale 2 and a disNearWall of 3 the limit is 6, so it counts as near.
bool EnemyBase::JudgeRoleNearForWall() const {
    const Vec3 at = node().position();
    const float limit = ownScale() * GameConfig::disNearWall;
    const float gapX = at.x < 0 ? at.x - GameConfig::boundaryLimitMinX : GameConfig::boundaryLimitMaxX - at.x;
    if (gapX <= limit) return true;
    const float gapZ = at.z < 0 ? at.z - GameConfig::boundaryLimitMinZ : GameConfig::boundaryLimitMaxZ - at.z;
    return gapZ <= limit;
}

bool EnemyBase::inRoleRange(const RoleControl& role) const {
    const float sight = _behavior ? _behavior->field : 0;
    // The squared distance is compared with the sum of both reaches, so no root is taken. Sight 50
    // with both scales at 1 gives 100, which is a distance of 10; a bigger target is noticed from
    // farther away.
    return distanceSquared(node().position(), role.node().position()) <=
           sight * ownScale() + sight * role.node().localScale().x;
}

// Answers whether the action applies now and leaves its target in the matching memory for
// RunAction. A true result therefore often depends on an earlier step, and a false one usually
// clears the memory.
bool EnemyBase::judge(const DAction& action) {
    const int type = action.actionType;
    const int value = action.actionValue;
    RoleManage& manager = *RoleManage::Instance();
    const Vec3 at = node().position();
    const float sight = _behavior ? _behavior->field : 0;
    const float scale = ownScale();
    // Like inRoleRange, but for targets whose own size does not count: sight 100 at scale 1
    // reaches 10 units.
    const auto inPointRange = [&](Vec3 target) { return distanceSquared(at, target) <= sight * scale; };
    // Life 30 of 120 gives 25, which meets a limit of 30. A maximum of 0 gives 0 percent instead
    // of a division by zero.
    const float lifePercent = getMaxBlood() > 0 ? life() / static_cast<float>(getMaxBlood()) * 100 : 0;
    switch (type) {
        case AvoidBoss: {
            // Near a wall the flight is given up, so that a later action in the list can lead the
            // bot away from it.
            if (isNearWall) {
                _curLookBoos = nullptr;
                return false;
            }
            // A remembered boss is kept while in range, before any search.
            if (_curLookBoos && inPointRange(_curLookBoos->position())) return true;
            if (GameConfig::gameType == MatchType::Battle) {
                // No boss at all keeps the memory; a boss out of range ends it.
                Node* boss = manager.getBossTransform();
                if (!boss) return false;
                if (inPointRange(boss->position())) {
                    _curLookBoos = boss;
                    return true;
                }
            } else if (GameConfig::gameType == MatchType::Party) {
                const std::vector<Node*> bosses = manager.getBossesTransform();
                if (bosses.empty()) return false;
                // Takes the first boss of the list that is in range, which need not be the
                // nearest.
                for (Node* boss : bosses) {
                    if (boss && inPointRange(boss->position())) {
                        _curLookBoos = boss;
                        return true;
                    }
                }
            }
            _curLookBoos = nullptr;
            return false;
        }
        case EatMeat: {
            // A remembered meat that has been switched off ends the action for this step; the
            // search for another starts with the next one.
            if (manager.allMeats.empty() || (_curLookMeat && !_curLookMeat->active())) {
                _curLookMeat = nullptr;
                return false;
            }
            // Works on a copy of the handles and takes the first active meat in range, not the
            // nearest, so the target can change when an earlier entry comes into range.
            const std::vector<Handle<Node>> meats = manager.allMeats;
            for (const Handle<Node>& meat : meats) {
                if (meat && meat->active() && inPointRange(meat->position())) {
                    _curLookMeat = meat;
                    return true;
                }
            }
            _curLookMeat = nullptr;
            return false;
        }
        case EatForLevel:
        case EatForHp: {
            // For EatForLevel the value is the highest level at which the bot still hunts prey;
            // for EatForHp it is the highest life percentage.
            const bool holds = type == EatForLevel ? currentLevel() <= value : lifePercent <= static_cast<float>(value);
            if (holds && !_curLookMonster && ArenaContacts::latelyMonster) {
                _curLookMonster = ArenaContacts::latelyMonster(node());
            }
            const bool taken =
                _curLookMonster && ArenaContacts::isMonsterTaken && ArenaContacts::isMonsterTaken(*_curLookMonster);
            if (holds && _curLookMonster && !taken) return true;
            // Both meal actions share this memory: when one of them does not hold, it also clears
            // the prey the other had chosen, and that one asks for prey again when judged.
            _curLookMonster = nullptr;
            return false;
        }
        case AtkForLevel:
        case EscapeForLevel: {
            const bool attack = type == AtkForLevel;
            Handle<RoleControl>& remembered = attack ? _curLookRoleToLevel : _curLookBigEnemy;
            // A chase holds while its prey lives, wherever it swims; a flight is judged afresh every step.
            if (attack && alive(remembered.get())) return true;
            if (!attack && isNearWall) {
                remembered = nullptr;
                return false;
            }
            EnemyBase* found =
                manager.GetNearbyActorForLevel(createId, currentLevel(), value, at, attack, sight, scale);
            if (found && !found->isDeath && found->life() > 0) {
                remembered = found;
                return true;
            }
            remembered = nullptr;
            return false;
        }
        case AtkForHp: {
            if (alive(_curLookRoleToHp.get())) return true;
            EnemyBase* found =
                manager.GetNearbyActorForHp(createId, life(), static_cast<float>(value), at, sight, scale);
            // The answer is checked with alive again, so a null, dead or inactive role is never
            // remembered.
            _curLookRoleToHp = alive(found) ? found : nullptr;
            return _curLookRoleToHp != nullptr;
        }
        case GetProp: {
            // A prop once chosen is followed as long as it is active, with no further roll and no
            // range check. The odds count only for noticing a new one.
            if (_curLookProp && _curLookProp->active()) return true;
            _curLookProp = nullptr;
            if (!roll(value)) return false;
            Node* prop = manager.GetNearbyObstacle(at, sight * scale);
            if (prop && prop->active()) _curLookProp = prop;
            return _curLookProp != nullptr;
        }
        case EscapeForHp:
            // Needs a role remembered by one of the two attack actions: the weakened bot flees
            // from the one it was chasing, and without such a memory this never holds.
            return !isNearWall && lifePercent <= static_cast<float>(value) && (_curLookRoleToLevel || _curLookRoleToHp);
        case Counterattack:
            if (_counterattackTarget && !alive(_counterattackTarget.get())) _counterattackTarget = nullptr;
            return _counterattackTarget != nullptr;
        case SameTeam: {
            if (_sameTeamRole && _sameTeamRole->node().active() && _sameTeamRole->teamNumber == teamNumber &&
                inRoleRange(*_sameTeamRole)) {
                return true;
            }
            // Only the one role the manager returns is compared by team; if it is a rival, the
            // action fails whoever else swims near.
            EnemyBase* first = manager.getNearbyActor(createId, at, sight, scale);
            if (alive(first) && first->teamNumber == teamNumber) {
                _sameTeamRole = first;
                return true;
            }
            _sameTeamRole = nullptr;
            return false;
        }
        case AtkForRange:
        case EscapeForRange: {
            // Chase and flight keep separate memories, so a role being fled from does not become
            // the one to attack.
            Handle<RoleControl>& remembered = type == AtkForRange ? onHarpoonAtkRole : onHarpoonEscapeRole;
            if (isNearWall) {
                remembered = nullptr;
                return false;
            }
            // While the remembered role lives and stays in range no new odds are drawn; the value
            // matters only when a role is picked.
            if (remembered && !remembered->isDeath && inRoleRange(*remembered)) return true;
            remembered = manager.GetNearbyActorForOdds(createId, at, value, sight, scale);
            return remembered != nullptr;
        }
        case Assault: {
            // Holds until the cooldown timer clears the flag. The heading is set once, at the
            // start, and RunAction has no case for this action, so the bot rushes at the spot
            // where the player was and does not follow.
            if (isAssaulting) return true;
            PlayerBase* player = manager.MyControlPlayer.get();
            if (!player || player->isDeath || !inRoleRange(*player) || !roll(value)) return false;
            isAssaulting = true;
            steerToward(player->node().position());
            after("coolingAssault", action.skillsCD, [this] { coolingAssault(); });
            return true;
        }
        default: return false;
    }
}

void EnemyBase::steerToward(Vec3 target) {
    // Steers on the flat plane. For a target on the bot's own spot the heading stays, because
    // normalizing a zero vector would give invalid numbers.
    Vec3 way = target - node().position();
    way.y = 0;
    if (glm::dot(way, way) > 0) moveDirection = glm::normalize(way);
}

void EnemyBase::steerAway(Vec3 target) {
    // From (0, 0, 0) a target at (3, 0, 4) gives (0.6, 0, 0.8), turned round to (-0.6, 0, -0.8).
    steerToward(target);
    moveDirection = -moveDirection;
}

void EnemyBase::RunAction(const DAction& action) {
    // A target that is no longer alive is forgotten and the heading stays as it was for this step.
    const auto chase = [this](Handle<RoleControl>& target, bool away) {
        if (!alive(target.get())) {
            target = nullptr;
            return;
        }
        away ? steerAway(target->node().position()) : steerToward(target->node().position());
    };
    switch (action.actionType) {
        case AvoidBoss:
            if (_curLookBoos) steerAway(_curLookBoos->position());
            break;
        case EatMeat:
            if (_curLookMeat && _curLookMeat->active()) {
                steerToward(_curLookMeat->position());
            } else {
                _curLookMeat = nullptr;
            }
            break;
        case EatForLevel:
        case EatForHp:
            if (_curLookMonster) steerToward(_curLookMonster->position());
            break;
        case AtkForLevel: chase(_curLookRoleToLevel, false); break;
        case AtkForHp: chase(_curLookRoleToHp, false); break;
        case GetProp:
            if (_curLookProp && _curLookProp->active()) {
                steerToward(_curLookProp->position());
            } else {
                _curLookProp = nullptr;
            }
            break;
        case EscapeForHp:
            // The role chosen for its low life goes before the one chosen by level when both are
            // remembered.
            if (_curLookRoleToHp) {
                steerAway(_curLookRoleToHp->node().position());
            } else if (_curLookRoleToLevel) {
                steerAway(_curLookRoleToLevel->node().position());
            }
            break;
        case EscapeForLevel: chase(_curLookBigEnemy, true); break;
        case Counterattack: chase(_counterattackTarget, false); break;
        case SameTeam:
            if (_sameTeamRole && _sameTeamRole->node().active()) {
                steerAway(_sameTeamRole->node().position());
            } else {
                _sameTeamRole = nullptr;
            }
            break;
        case AtkForRange:
            // Checked again before steering; a target that died, was switched off or left the
            // range is dropped.
            if (!alive(onHarpoonAtkRole.get()) || !inRoleRange(*onHarpoonAtkRole)) {
                onHarpoonAtkRole = nullptr;
            } else {
                steerToward(onHarpoonAtkRole->node().position());
            }
            break;
        case EscapeForRange:
            if (!onHarpoonEscapeRole) break;
            if (!onHarpoonEscapeRole->isDeath && !inRoleRange(*onHarpoonEscapeRole)) {
                onHarpoonEscapeRole = nullptr;
            } else {
                steerAway(onHarpoonEscapeRole->node().position());
            }
            break;
        default: break;
    }
}

void EnemyBase::MoveForDirection(float seconds) {
    const Vec3 at = node().position();
    // On reaching a boundary this replaces the heading the action chose in the same step. Both
    // axes are drawn anew: at x = 50 on the right wall with z = -10, x becomes negative and z
    // positive. The minimum of 0.1 keeps either part from being zero.
    if (at.x <= GameConfig::boundaryLimitMinX || at.x >= GameConfig::boundaryLimitMaxX ||
        at.z >= GameConfig::boundaryLimitMaxZ || at.z <= GameConfig::boundaryLimitMinZ) {
        // Back towards the world's origin.
        const float sx = at.x > 0 ? -1.f : 1.f;
        const float sz = at.z > 0 ? -1.f : 1.f;
        moveDirection = Vec3(sx * Random::range(0.1f, 1.f), 0, sz * Random::range(0.1f, 1.f));
    }
    // Swims where the body faces, not where it wants to go. RotatRole turns the body towards
    // moveDirection afterwards, so a change of heading becomes a curve whose tightness depends on
    // rotatSpeed.
    const Vec3 forward = node().forward();
    const Vec3 next{std::clamp(at.x + forward.x * moveSpeed * seconds, GameConfig::boundaryLimitMinX,
                               GameConfig::boundaryLimitMaxX),
                    0,
                    std::clamp(at.z + forward.z * moveSpeed * seconds, GameConfig::boundaryLimitMinZ,
                               GameConfig::boundaryLimitMaxZ)};
    // With a rigid body the move goes through it; setting the node's position is the way for a bot
    // without one.
    if (RoleBody) {
        RoleBody->moveTo(next);
    } else {
        node().setPosition(next);
    }
    RotatRole(moveDirection, seconds);
}

void EnemyBase::RotatRole(Vec3 direction, float seconds) {
    const Vec3 target = Utils::GetVectorAngle(direction);
    const Vec3 euler = node().localEuler();
    // Capped at 1, so a long step ends on the target angle and does not swing past it.
    const float t = std::min(1.f, seconds * rotatSpeed);
    // Turns the short way round. From 350 to 10 degrees: 10 - 350 + 540 = 200, the remainder by
    // 360 is 200, less 180 is +20; with t = 0.5 the angle becomes 360 instead of running back
    // through 180.
    const auto toward = [t](float from, float to) { return from + (std::fmod(to - from + 540.f, 360.f) - 180.f) * t; };
    node().setLocalEuler(Vec3(0, toward(euler.y, target.y), toward(euler.z, target.z)));
}

void EnemyBase::GotoSprint(const DAction& action) {
    // The roll comes last, so odds are drawn only when a sprint could start. It is repeated in
    // each step in which an action wins, so even small odds come up soon.
    if (sprintCooling || sprintIning || !roll(action.sprintPercent)) return;
    sprintIning = true;
    sprintOning = std::make_shared<bool>(false);
    // The timers hold the flag weakly. cancelSprint sets it and lets it go, so a callback of an
    // ended sprint finds it expired or true and changes nothing.
    const std::weak_ptr<bool> cancelled = sprintOning;
    // Cuts the time to whole milliseconds: 1.2345 s becomes 1234 ms and so 1.234 s.
    const float sprintSeconds = static_cast<float>(static_cast<int>(action.sprintTime * 1000)) / 1000;
    const float coolSeconds = static_cast<float>(static_cast<int>(action.sprintCD * 1000)) / 1000;
    if (MyDHarpoonBattle) moveSpeed = MyDHarpoonBattle->sprintspeed;
    if (currentRole && currentRole->speedUpEffect) currentRole->speedUpEffect->setActive(true);
    after("sprint", sprintSeconds, [this, cancelled, coolSeconds] {
        if (cancelled.expired() || *cancelled.lock()) return;
        if (MyDHarpoonBattle) moveSpeed = MyDHarpoonBattle->battlespeed;
        if (currentRole && currentRole->speedUpEffect) currentRole->speedUpEffect->setActive(false);
        sprintCooling = true;
        // The cooldown takes the same timer name as the sprint, so one cancel stops whichever
        // phase is running. sprintIning stays true until the cooldown is over too.
        after("sprint", coolSeconds, [this, cancelled] {
            if (cancelled.expired() || *cancelled.lock()) return;
            sprintCooling = false;
            sprintIning = false;
        });
    });
}

void EnemyBase::cancelSprint() {
    // Without a flag no sprint has started since the last cancel, which makes repeated calls
    // harmless; several of the handlers below may run for one shutdown.
    if (!sprintOning) return;
    *sprintOning = true;
    sprintOning.reset();
    cancel("sprint");
    if (sprintIning || sprintCooling) {
        // sprintCooling is asked first because sprintIning is true in both phases and could not
        // tell them apart.
        if (sprintCooling && isHornBoss) {
            Log::info("鱼叉Boss等待冲刺冷却: {}", "cancelled");
        } else if (sprintCooling) {
            Log::info("敌人冲刺冷却: {}", "cancelled");
        } else if (isHornBoss) {
            Log::info("鱼叉Boss等待冲刺结束: {}", "cancelled");
        } else {
            Log::info("敌人等待冲刺结束: {}", "cancelled");
        }
        // A cancelled sprint leaves nothing behind: the bot swims at its speed and may sprint again.
        if (MyDHarpoonBattle) moveSpeed = MyDHarpoonBattle->battlespeed;
        if (currentRole && currentRole->speedUpEffect) currentRole->speedUpEffect->setActive(false);
    }
    sprintIning = sprintCooling = false;
}

// Being switched off, losing focus, pausing and being destroyed all end a sprint, so that its
// raised speed and effect do not outlast the interruption.
void EnemyBase::onDisable() {
    cancelSprint();
}

void EnemyBase::onFocus(bool focused) {
    if (!focused) cancelSprint();
}

void EnemyBase::onPause(bool paused) {
    if (paused) cancelSprint();
}

void EnemyBase::onDestroy() {
    cancelSprint();
}

// The life cycle.

void EnemyBase::refreshEffects() {
    // Sets the buff effects from the flags in every step, so a model swapped in by an evolution
    // shows buffs gained on the previous one. Carnival and harpoon matches are left out.
    if (GameConfig::isBossMode || isHarpoonMode() || !currentRole) return;
    currentRole->showBuffEffects(invincibleType, isSpeedUping, isOnMagnet);
}

void EnemyBase::DoPlayEatAction(Monster& monster) {
    if (!canAct()) return;
    if (currentRole) {
        currentRole->PlayEatAni();
        currentRole->playEatEffect(false);
    }
    // Without a model the prey is pulled with a null mouth; the base class then handles the rest
    // of the meal.
    ArenaContacts::pull(monster, currentRole ? currentRole->_mouthPositions.get() : nullptr, false);
    RoleControl::DoPlayEatAction(monster);
}

void EnemyBase::DoPlayEatShoal(ShoalFood& fish) {
    if (!canAct()) return;
    ArenaContacts::eat(fish, currentRole ? currentRole->_mouthPositions.get() : nullptr, false,
                       [self = Handle<EnemyBase>(this)](bool eaten, ArenaContacts::Worth worth) {
                           if (!eaten || !self) return;
                           if (self->currentRole) self->currentRole->playEatEffect(false);
                           self->OnRoleEatChange(worth.exp, worth.blood);
                       });
}

// Strikes when the target is in front, is not invincible and the model's attack interval allows
// it. An invincible attacker deals double: an attack of 30 takes 60.
void EnemyBase::TryDoPlayBattle(RoleControl& other) {
    if (!canAct() || !currentRole || other.invincibleType || !MyBattleData) return;
    if (!isInFront(other.node().position())) return;
    if (!currentRole->tryDoPlayBattle(MyBattleData->attackInterval)) return;
    other.takeDamage(invincibleType ? actorActack() * 2 : actorActack(), this);
    currentRole->playEatEffect(false);
}

bool EnemyBase::GetIsCanBattle() {
    return currentRole && MyBattleData && currentRole->tryDoPlayBattle(MyBattleData->attackInterval);
}

// Handles both a wound and a death. Life 50 hit for 20 leaves 30 and returns early; hit for 50 it
// leaves 0, which is death. The attacker may be null: the bot then dies without anyone being
// credited.
void EnemyBase::takeDamage(int value, RoleControl* attacker) {
    if (!canAct() || !currentRole) return;
    // In a carnival match the player's hits provoke no counterattack.
    if (attacker && !(GameConfig::isBossMode && attacker->isPlayer)) CheckCounterattack(*attacker);
    currentRole->OnPlayBleeding();
    const float left = life() - static_cast<float>(value);
    if (left > 0) {
        setLife(left);
        return;
    }
    // Dead before anyone hears of it: the one `OnDeath` that life 0 raises finds the bot dead with its buffs over.
    isDeath = true;
    stopBuffTimers();
    setLife(0);
    setCrownIndex(-1);
    if (currentRoleId <= 0) currentRole->ResetEffects();
    if (attacker) {
        if (MyBattleData) AddExpToKilledMan(attacker);
        if (attacker->isPlayer) {
            Vibrate::Start(GameConfig::shockTime);
            SoundManager::Manage().playEffect(SoundName::Eat);
            GameEvents::OnPlayerKilledRole.raise();
            if (GameConfig::gameType == MatchType::Battle) {
                if (attacker->invincibleType) MyGlobal::setTaskProgress(19, 1);
                if (attacker->isSpeedUping) MyGlobal::setTaskProgress(20, 1);
            }
        } else {
            RoleManage::Instance()->IsGameFirstBlood();
        }
        // Raised before OnRoleDeath, so listeners hear of the killer first and of the victim's
        // OnRoleBeKilled afterwards.
        GameEvents::OnKilledRole.raise(attacker, this);
        if (GameConfig::isBossMode && ArenaContacts::carnivalKill) ArenaContacts::carnivalKill(node().position());
    }
    OnRoleDeath();
}

void EnemyBase::OnRoleDeath() {
    RoleManage& manager = *RoleManage::Instance();
    // The body leaves a fifth of its record's meat: 50 becomes 10. Carnival matches drop none, but
    // the festival prop is requested in either case.
    if (!GameConfig::isBossMode && MyBattleData) manager.createFood(node().position(), MyBattleData->meat / meatShare);
    manager.addPropInSecne(RoleManage::FestivalProp, node().position());
    if (currentRole) currentRole->OnPlayDeathEffect();
    GameEvents::OnRoleBeKilled.raise(this, false);
    // The node stays active for 1.5 s so that the death effect can play; meanwhile isDeath keeps
    // the bot from acting.
    after("OnPlayDeathEffOver", deathEffectSeconds, [this] { node().setActive(false); });
}

void EnemyBase::HarpoonsDemage(RoleControl* killer) {
    if (!canAct()) return;
    if (currentRole) currentRole->playHarpoonsKnife(true);
    hideHarpoonGear();
    setLife(0);
    isDeath = true;
    stopBuffTimers();
    cancelSprint();
    setCrownIndex(-1);
    if (currentRole && currentRoleId <= 0) currentRole->ResetEffects();
    if (killer) {
        if (MyDHarpoonBattle) AddExpToHarpoonsForKill(*killer, false);
        if (killer->isPlayer) {
            Vibrate::Start(GameConfig::shockTime);
            SoundManager::Manage().playEffect(SoundName::knife);
            GameEvents::OnPlayerKilledRole.raise();
        } else {
            RoleManage::Instance()->IsGameFirstBlood();
        }
        GameEvents::OnKilledRole.raise(killer, this);
    }
    // The meat here is measured by the victim's level, not by a battle record.
    if (!GameConfig::isBossMode) RoleManage::Instance()->createFood(node().position(), currentLevel());
    RoleManage::Instance()->addPropInSecne(RoleManage::FestivalProp, node().position());
    after("delayAlsoPlayEffect", harpoonDeathEffectDelay, [this] {
        if (currentRole) {
            currentRole->OnPlayDeathEffect();
            currentRole->playHarpoonsKnife(false);
        }
        after("OnHarpoonsDeathEffOver", deathEffectSeconds, [this] {
            // If the match has ended in the meantime, the bot neither revives nor reports its end.
            if (!GameConfig::GameOngoing || GameConfig::OnGameOver) return;
            node().setActive(false);
            // With a reviveCount of 2 the bot returns twice, and the third death is final. Only
            // that one raises the two events below.
            if (reviveCount <= 0) {
                OnDeath.raise();
                GameEvents::OnRoleBeKilled.raise(this, false);
                return;
            }
            --reviveCount;
            PlayerBase* player = RoleManage::Instance()->MyControlPlayer.get();
            // Comes back no weaker than the player: own level 3 against a player at 5 gives 5,
            // while own level 7 stays 7.
            const int level = std::max(currentLevel(), player ? player->currentLevel() : 1);
            setCurrentLevel(level);
            // The record has to match the new level before scale and speed are read from it below.
            SetMyDHarpoonBattle(level);
            if (MyDHarpoonBattle) node().setLocalScale(MyDHarpoonBattle->fishscale);
            if (currentRole) {
                currentRole->ResetEffects();
                if (currentRole->roleModel) currentRole->roleModel->setActive(true);
            }
            showLevelHarpoon();
            HarpoonsAddFishHead(harpoonsCurlvlKillNumber);
            // A kill weighs as much as ten fish: 7 eaten and 3 kills give 7 + 10 x 3 = 37.
            setVolume(harpoonsEatFishNumber + 10 * harpoonsAllKillNumber);
            setCrownIndex(-1);
            harpoonsCurlvlKillNumber = 0;
            if (MyDHarpoonBattle) moveSpeed = MyDHarpoonBattle->battlespeed;
            // The distance asked for grows with the player's level, 25 x 4 = 100 at level 4.
            // Without a player the bot returns where it died.
            Vec3 place = player ? MyTools::getForwordSemicirclePosition(player->node(),
                                                                        reviveDistancePerLevel * player->currentLevel())
                                : node().position();
            // A place within 5 of a wall, or beyond it, moves to the opposite wall. With
            // boundaries at -100 and 100, x = -97 has a gap of 3 and becomes 100. The first match
            // wins, so at most one axis changes.
            if (place.x < 0 && place.x - GameConfig::boundaryLimitMinX <= reviveWallGap) {
                place.x = GameConfig::boundaryLimitMaxX;
            } else if (place.x > 0 && GameConfig::boundaryLimitMaxX - place.x <= reviveWallGap) {
                place.x = GameConfig::boundaryLimitMinX;
            } else if (place.z < 0 && place.z - GameConfig::boundaryLimitMinZ <= reviveWallGap) {
                place.z = GameConfig::boundaryLimitMaxZ;
            } else if (place.z > 0 && GameConfig::boundaryLimitMaxZ - place.z <= reviveWallGap) {
                place.z = GameConfig::boundaryLimitMinZ;
            }
            sprintCooling = sprintIning = false;
            // Moved while still switched off, so the bot does not appear at its place of death.
            // isDeath is cleared last, once life and place are set.
            node().setPosition(place);
            node().setActive(true);
            setLife(1);
            isDeath = false;
        });
    });
}

// currentRoleIndex counts from 1: model 1 is followed by the second, model 2 by the third, and the
// third by none. A null result also covers a fish that was not loaded.
RoleBase* EnemyBase::nextModel() const {
    if (currentRoleIndex == 1) return secondRole.get();
    if (currentRoleIndex == 2) return thirdRole.get();
    return nullptr;
}

bool EnemyBase::TryRoleToUpgrade() {
    if (!RoleControl::TryRoleToUpgrade()) return false;
    riseOneLevel();
    playChangeScaleAni();
    // Bots without an evolution chain keep one model, whose effect is matched to the level
    // instead.
    if (!GameConfig::isCanEvolutionLoad && currentRole) currentRole->showProperEffectForLvl(currentLevel());
    return true;
}

bool EnemyBase::TryRoleToEvolution() {
    // The base class is asked before the next model is looked at; if either is missing, a plain
    // level-up is tried and the answer is false even when that succeeds.
    const bool allowed = RoleControl::TryRoleToEvolution();
    RoleBase* next = nextModel();
    if (!next || !allowed) {
        // Without a next model the bot grows by a plain level, as the player's fish does.
        TryRoleToUpgrade();
        return false;
    }
    // Stays set over both scale animations and is cleared when the new model has reached full
    // size.
    isUpOrEvolution = true;
    setCurrentLevel(currentLevel() + 1);
    SetMyBattleData(currentLevel());
    // Evolving refills life to the new level's maximum, so the record has to be changed first.
    if (MyBattleData) setLife(static_cast<float>(MyBattleData->maxBlood));
    setExp(0);
    RoleBase* old = currentRole.get();
    // Runs once the old model is gone. The handles are checked here and again in the inner
    // callback, since bot or model may be destroyed while an animation runs.
    const auto grow = [self = Handle<EnemyBase>(this), model = Handle<RoleBase>(next)] {
        if (!self || !model) return;
        if (self->MyBattleData) self->node().setLocalScale(self->MyBattleData->scale);
        ++self->currentRoleIndex;
        self->currentRole = model;
        model->ScaleToOne([self, model] {
            if (!self || !model) return;
            // The id changes before SetRoleAnimationTrigger, which looks up the mouth's size by
            // it; the other way round the new fish would keep the old one's mouth.
            self->currentRoleId = model->curRoleId;
            self->curUseHeadId = model->curUseHeadId;
            self->isUpOrEvolution = false;
            self->SetRoleAnimationTrigger();
            self->playEvolutionEffect();
        });
    };
    if (!old) {
        grow();
    } else {
        // The old model shrinks and is hidden before the new one grows, so the two are not shown
        // together.
        old->ScaleToZero([model = Handle<RoleBase>(old), grow] {
            if (model) model->node().setActive(false);
            grow();
        });
    }
    return true;
}

void EnemyBase::playEvolutionEffect() {
    // The flash of growing into the next fish, as a level-up shows it; a struggling device is spared it.
    RoleBase* model = currentRole.get();
    if (!model || !model->upgradeEffect || GameConfig::currentFPS <= GameConfig::minFPS) return;
    model->upgradeEffect->setActive(true);
    for (ParticleSystem* flash : model->upgradeEffect->allBelow<ParticleSystem>()) flash->play();
    after(evolutionEffectTimer, growthSeconds, [this] {
        if (currentRole && currentRole->upgradeEffect) currentRole->upgradeEffect->setActive(false);
    });
}

void EnemyBase::playChangeScaleAni() {
    if (currentRole && currentRole->upgradeEffect && GameConfig::currentFPS > GameConfig::minFPS) {
        currentRole->upgradeEffect->setActive(true);
    }
    // The timer and the end of the bounce both hide the effect. The timer alone releases
    // isUpOrEvolution, so the bot can grow again even if the curve is cut short.
    after("closeUpType", growthSeconds, [this] { closeUpType(); });
    growthBounce(changeScaleSequence, MyTools::getRoleScaleAni(MyBattleData ? MyBattleData->id : 1), [this] {
        if (currentRole && currentRole->upgradeEffect) currentRole->upgradeEffect->setActive(false);
    });
}

void EnemyBase::closeUpType() {
    // Also while the match is held, so that a hold never leaves the bot unable to grow.
    if (currentRole && currentRole->upgradeEffect) currentRole->upgradeEffect->setActive(false);
    // The level has changed, and the mouth's size depends on it.
    SetRoleAnimationTrigger();
    isUpOrEvolution = false;
}

void EnemyBase::stopBuffTimers() {
    cancel("OnInvincibleOver");
    cancel("OnSpeedUpOver");
    cancel("OnMagnetOver");
}

void EnemyBase::setPlayerInvincible(int /*maxTime*/, int curTime) {
    // Without the effect node the buff is not given at all.
    if (!currentRole || !currentRole->InvincibleEffect) return;
    invincibleType = true;
    currentRole->InvincibleEffect->setActive(true);
    InvincibleTime = static_cast<float>(curTime);
    // A second buff restarts the time and does not add to it: 3 s left and a new 10 s give 10 s.
    cancel("OnInvincibleOver");
    after("OnInvincibleOver", InvincibleTime, [this] {
        invincibleType = false;
        if (currentRole && currentRole->InvincibleEffect) currentRole->InvincibleEffect->setActive(false);
    });
}

void EnemyBase::setPlayerSpeedUp(int /*maxTime*/, int curTime) {
    if (!currentRole || !currentRole->speedUpEffect) return;
    isSpeedUping = true;
    currentRole->speedUpEffect->setActive(true);
    // A fixed speed of 17 whatever the bot's own; the end of the buff returns to the behavior
    // record's value.
    moveSpeed = speedUpSpeed;
    SpeedUpTime = static_cast<float>(curTime);
    cancel("OnSpeedUpOver");
    after("OnSpeedUpOver", SpeedUpTime, [this] {
        isSpeedUping = false;
        if (_behavior) moveSpeed = _behavior->moveSpeed;
        if (currentRole && currentRole->speedUpEffect) currentRole->speedUpEffect->setActive(false);
    });
}

void EnemyBase::setPlayerMagnet(int /*maxTime*/, int curTime) {
    if (!currentRole || !currentRole->magnetEffect) return;
    // The range is widened with the flag true and set back with false when the timer ends.
    setEatRange(0, true);
    isOnMagnet = true;
    currentRole->magnetEffect->setActive(true);
    MagnetTime = static_cast<float>(curTime);
    cancel("OnMagnetOver");
    after("OnMagnetOver", MagnetTime, [this] {
        setEatRange(0, false);
        isOnMagnet = false;
        if (currentRole && currentRole->magnetEffect) currentRole->magnetEffect->setActive(false);
    });
}

// With a default of 4 and an addition of 1 the height is 5, or 4 x 2 = 8 under the magnet, where
// the addition does not count. In a party match with partyMagnetUp at 2 it is 4 + 1 + 2 = 7 with
// or without the magnet.
void EnemyBase::setEatRange(float add, bool buffed) {
    if (GameConfig::gameType == MatchType::Party && GameConfig::partyMagnetUp >= 1) {
        setRoleCapsuleColliderHeight(defaultEatRange + add + static_cast<float>(GameConfig::partyMagnetUp));
        return;
    }
    setRoleCapsuleColliderHeight(buffed ? defaultEatRange * 2 : defaultEatRange + add);
}

void EnemyBase::HarpoonsModelUpLevel() {
    harpoonLevelUp(changeScaleHornSequence);
}

void EnemyBase::HarpoonsAddFishHead(int number) {
    showFishHeads(number);
}

// Clears the bot after a match but keeps the object for the next InitRole. Timers, sprint and
// curves stop before the models are destroyed, because their callbacks and cancelSprint reach for
// the current model.
void EnemyBase::DestroyAllRole() {
    cancelTimers();
    cancelSprint();
    // Both growth curves go: a harpoon level-up in a match's last moments must not scale the fish after it.
    changeScaleSequence.kill();
    changeScaleHornSequence.kill();
    for (Handle<RoleBase>* model : {&firstRole, &secondRole, &thirdRole}) {
        if (*model) (*model)->node().destroy();
        *model = nullptr;
    }
    // Cleared along with the three handles, so that later calls which check currentRole find no
    // model.
    currentRole = nullptr;
    node().setActive(false);
}
