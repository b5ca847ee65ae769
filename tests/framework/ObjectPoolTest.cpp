/*
 * Follows pooled objects through their cycle: getObject hands out a parked one of the type or
 * calls the factory, and SetActive(false) parks it under the cemetery node. The count of factory
 * calls shows whether an object was reused or made.
 */
#include "framework/pool/ObjectPool.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Resources.h"
#include "engine/scene/Scene.h"
#include "support/TempFolder.h"

namespace {

struct Prey : PoolItem {};

class ObjectPoolTest : public testing::Test {
protected:
    // An empty type lets the pool file the object under its class name.
    Prey& take(const std::string& type = {}) {
        return pool.getObject<Prey>(
            [this](const std::string&) -> PoolItem* {
                ++made;
                return &Node::create("Prey").add<Prey>();
            },
            type);
    }

    ObjectPool& pool = ObjectPool::Instance();
    int made = 0;
};

TEST_F(ObjectPoolTest, AParkedObjectComesBackActiveAtScaleOneAndIsQueuedOnce) {
    Prey& prey = take();
    EXPECT_EQ(prey.type(), "(anonymous namespace)::Prey");
    prey.node().setLocalScale(3);
    prey.SetActive(false);
    // Parking twice must not queue it twice, or two later takes would share one object.
    prey.SetActive(false);
    EXPECT_EQ(pool.getPoolNum(prey.type()), 1);
    EXPECT_EQ(prey.node().parent(), &pool.objectCemetery());
    EXPECT_FALSE(prey.node().active());

    Prey& again = take();
    EXPECT_EQ(&again, &prey);
    EXPECT_TRUE(again.node().active());
    EXPECT_EQ(again.node().localScale(), Vec3(1));
    // The only parked object is already out, so this one has to be made.
    take();
    EXPECT_EQ(made, 2);
    EXPECT_EQ(pool.getPoolNum(prey.type()), 0);
}

TEST_F(ObjectPoolTest, TypesNeverShareAndParkedObjectsOutliveASceneLoad) {
    const TempFolder folder;
    std::filesystem::create_directory(folder / "Templates");
    std::ofstream(folder / "Templates/Map.xml") << "<Scene><Node name='Sea'/></Scene>";
    Resources::setRoot(folder.path());

    take("Food").SetActive(false);
    Prey& school = take("Shoal");
    // This one stays in the scene and dies with the load, which the handle shows by turning false.
    // The parked one of the same type survives and is handed out again.
    const Handle<Prey> inUse = take("Shoal");
    EXPECT_EQ(made, 3);
    school.SetActive(false);
    Scene::loadNow("Map");
    EXPECT_FALSE(inUse);
    EXPECT_EQ(&take("Shoal"), &school);
    EXPECT_EQ(pool.getPoolNum("Food"), 1);
    EXPECT_EQ(pool.getPoolNum("Never"), 0);
}

TEST_F(ObjectPoolTest, AnObjectOfNoPoolIsParkedButNeverHandedOut) {
    Prey& stray = Node::create("Stray").add<Prey>();
    // The type is set by hand, so it matches a pool that never handed this object out.
    stray.setType("Food");
    stray.SetActive(false);
    EXPECT_EQ(stray.node().parent(), &pool.objectCemetery());
    EXPECT_NE(&take("Food"), &stray);
}

}  // namespace
