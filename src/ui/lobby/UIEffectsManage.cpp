/*
 * Takes an effect item of the asked kind from the pool, places it under the canvas holder and
 * plays it for the given time. The list overload repeats this for each point, so simultaneous
 * effects use separate items. The item parks itself when its time ends.
 */
#include "ui/lobby/UIEffectsManage.h"

#include "engine/core/Fault.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "framework/pool/ObjectPool.h"
#include "framework/resources/Res.h"
#include "ui/lobby/UIEffectsItem.h"

REGISTER_COMPONENT(UIEffectsManage);

namespace {

constexpr const char* holderName = "UIEffects";

}  // namespace

Node& UIEffectsManage::parent() {
    // Looked up on first use and kept in the handle.
    if (!parent_) parent_ = &Scene::require(holderName);
    return *parent_;
}

void UIEffectsManage::playEffects(const std::string& effType, const std::vector<Vec3>& effPos, float time) {
    for (Vec3 point : effPos) playEffects(effType, point, time);
}

void UIEffectsManage::playEffects(const std::string& effType, Vec3 showPos, float time) {
    UIEffectsItem& item = ObjectPool::Instance().getObject<UIEffectsItem>(
        [](const std::string& type) -> PoolItem* {
            const Template* effect = Res::getUiEffectsPrefab(type);
            if (!effect) fail("there is no canvas effect of the kind {}", type);
            Node& holder = Node::create(type);
            // Must precede init(), which searches below the holder for the particle systems to
            // keep alive.
            effect->instantiate(&holder);
            UIEffectsItem& made = holder.add<UIEffectsItem>();
            made.init();
            return &made;
        },
        effType);
    // Parent first, since the position is local to it.
    item.node().setParent(&parent());
    item.node().setLocalPosition(showPos);
    item.showEff(time);
}
