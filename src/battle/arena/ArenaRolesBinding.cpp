// Wires the arena to the fighting roles: answers the roles' questions about the arena's things and the arena's
// questions about the roles, and steers the player with the stick.

#include <fmt/format.h>

#include "battle/arena/ArenaContactRules.h"
#include "battle/arena/ArenaRoles.h"
#include "battle/arena/Food.h"
#include "battle/arena/JoyStick.h"
#include "battle/arena/Monster.h"
#include "battle/arena/MonsterManage.h"
#include "battle/arena/Obstacle.h"
#include "battle/arena/SceneEffectsManage.h"
#include "battle/arena/ShoalFood.h"
#include "battle/roles/ArenaContacts.h"
#include "battle/roles/EnemyBase.h"
#include "battle/roles/PlayerBase.h"
#include "battle/roles/RoleManage.h"
#include "engine/scene/Template.h"
#include "framework/pool/ObjectPool.h"

namespace {

// Returns null in each doubtful case: no manager, no player yet, a dead player or an inactive
// node. The hooks below can then test one pointer.
PlayerBase* livingPlayerRole() {
    RoleManage* roles = RoleManage::Instance();
    PlayerBase* player = roles ? roles->MyControlPlayer.get() : nullptr;
    return player && !player->isDeath && player->node().active() ? player : nullptr;
}

// The lambda is handed to the pool as its maker: it instantiates the template registered under the
// type name. That template's node must carry a T.
template <class T>
T& pooled(const std::string& path) {
    return ObjectPool::Instance().getObject<T>(
        [](const std::string& type) -> PoolItem* { return &Template::require(type).instantiate().get<T>(); }, path);
}

// The initialiser runs during static initialisation, and the bool exists only to make that happen.
// The hooks therefore look up the role, monster and effects managers when called, not while being
// assigned.
const bool answersTheRoles = [] {
    ArenaRoles::livingPlayer = []() -> Node* {
        PlayerBase* player = livingPlayerRole();
        return player ? &player->node() : nullptr;
    };
    ArenaRoles::playerChaseSpeed = [] {
        PlayerBase* player = livingPlayerRole();
        return player ? player->getLiveObSpeed() : 0.f;
    };
    // Unlike the two answers above, this one does not ask for a living player, so the scale stays
    // available after the player's death.
    ArenaRoles::playerScale = [] {
        RoleManage* roles = RoleManage::Instance();
        return roles && roles->MyControlPlayer ? roles->MyControlPlayer->getModelScale() : Vec3(1);
    };
    // The trigger node may sit below the role's own node, so the role is searched for upwards. The
    // result can be null, which BossTrigger::atkToRole accepts.
    ArenaRoles::roleOf = [](const Node& body) { return body.findAbove<RoleControl>(); };
    ArenaRoles::nearestRival = [](Vec3 at, float distance, float scale) -> Node* {
        RoleManage* roles = RoleManage::Instance();
        EnemyBase* bot = roles ? roles->getNearestRole(at, distance, scale) : nullptr;
        return bot ? &bot->node() : nullptr;
    };
    ArenaRoles::attackOf = [](const RoleControl& role) { return role.actorActack(); };

    ArenaContacts::enter = &ArenaContactRules::enter;
    ArenaContacts::stay = &ArenaContactRules::stay;
    ArenaContacts::monsterWorth = [](Monster& monster) {
        return ArenaContacts::Worth{monster.getExp(), monster.getBlood()};
    };
    ArenaContacts::pullMonster = [](Monster& monster, Node* mouth, bool byPlayer) {
        // Without a mouth there is nothing to be pulled towards, so the prey is left untouched.
        if (mouth) monster.takeDamage(*mouth, byPlayer);
    };
    ArenaContacts::eatShoal = [](ShoalFood& fish, Node* mouth, bool byPlayer,
                                 std::function<void(bool, ArenaContacts::Worth)> done) {
        // With no mouth the fish is not eaten and done is never called, so a caller must not wait
        // for it.
        if (!mouth) return;
        // Copied before the fish is eaten, so the callback can report the worth without reading
        // the fish again.
        const ArenaContacts::Worth worth{fish.getExp(), fish.getBlood()};
        fish.BeEaten(*mouth, byPlayer, [done = std::move(done), worth](bool eaten) {
            if (done) done(eaten, worth);
        });
    };
    ArenaContacts::latelyMonster = [](Node& bot) -> Node* {
        Monster* monster = MonsterManage::Instance()->getLatelyMonster(bot);
        return monster ? &monster->node() : nullptr;
    };
    ArenaContacts::isMonsterTaken = [](Node& prey) {
        const Monster* monster = prey.tryGet<Monster>();
        // Anything that is not a free prey counts as taken: a node without a Monster, one already
        // being eaten, or an inactive one.
        return !monster || monster->isCoverEat || !prey.active();
    };
    ArenaContacts::makeFood = [](const std::string& key, int blood) -> Node* {
        Food& food = pooled<Food>("Food/" + key);
        food.init({}, blood);
        return &food.node();
    };
    ArenaContacts::makeProp = [](int obType) -> Node* {
        Obstacle& prop = pooled<Obstacle>(fmt::format(RoleManage::obPath, obType));
        prop.init();
        return &prop.node();
    };
    ArenaContacts::park = [](Node& thing) {
        // A thing without a PoolItem is left as it is, still active.
        if (PoolItem* item = thing.tryGet<PoolItem>()) item->SetActive(false);
    };
    ArenaContacts::carnivalKill = [](Vec3 at) {
        constexpr float burstSeconds = 1;
        SceneEffectsManage::Instance()->playEffects(SceneEffectsManage::Gem, at, burstSeconds);
    };

    JoyStick::OnMove.subscribeForever([](Vec2 direction) {
        // The subscription outlives matches, so the manager is fetched on every move; stick input
        // without one is dropped.
        if (RoleManage* roles = RoleManage::Instance()) roles->onMove(direction);
    });
    return true;
}();

}  // namespace
