/*
 * Takes a burst from the object pool by its key, building one from the matching template when the
 * pool asks for it, then places it in the current map and starts it.
 */
#include "battle/arena/SceneEffectsManage.h"

#include "battle/arena/ArenaRoles.h"
#include "battle/arena/SceneEffectsItem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "framework/pool/ObjectPool.h"

REGISTER_COMPONENT(SceneEffectsManage);

Node* SceneEffectsManage::parent() {
    // Each map has its own, so look again after a scene change.
    if (!parent_) parent_ = Scene::find("SceneEffects");
    return parent_.get();
}

Vec3 SceneEffectsManage::playerScale() {
    return ArenaRoles::playerScale();
}

SceneEffectsItem& SceneEffectsManage::playEffects(int effType, Vec3 showPos, float time) {
    const std::string key = poolKey(effType);
    SceneEffectsItem& item = ObjectPool::Instance().getObject<SceneEffectsItem>(
        [](const std::string& type) -> PoolItem* {
            Node& holder = Node::create(type);
            Template::require("SceneEffects/" + type).instantiate(&holder);
            SceneEffectsItem& made = holder.add<SceneEffectsItem>();
            made.init();
            return &made;
        },
        key);
    // A reused item still carries the parent and place of its last showing, so both are set again
    // before it is shown.
    item.node().setParent(parent());
    item.node().setPosition(showPos);
    item.showSceneEff(time, playerScale());
    return item;
}
