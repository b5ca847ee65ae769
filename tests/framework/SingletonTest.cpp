/*
 * Compares three kinds of single instance by how they begin and end: one set up at first use,
 * managers added to a common node, and one that scene placement decides.
 */
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "framework/core/AttachSingleton.h"
#include "framework/core/MBSingleton.h"
#include "framework/core/Singleton.h"

namespace {

struct Ledger : Singleton<Ledger> {
    static inline int setUps = 0;
    bool ready = false;

protected:
    void Init() override {
        // Init runs before Instance returns, so a caller never sees ready as false.
        ready = true;
        ++setUps;
    }
};

struct Clerk : MBSingleton<Clerk> {};
struct Porter : MBSingleton<Porter> {};
struct Sign : AttachSingleton<Sign> {};

TEST(Singletons, APlainOneIsSetUpOnceBeforeAnyoneSeesIt) {
    EXPECT_TRUE(Ledger::Instance().ready);
    EXPECT_EQ(&Ledger::Instance(), &Ledger::Instance());
    EXPECT_EQ(Ledger::setUps, 1);
}

TEST(Singletons, ManagersShareOneNodeAndStayGoneOnceDestroyed) {
    EXPECT_EQ(&Clerk::Instance()->node(), &Porter::Instance()->node());
    Clerk::Instance()->destroy();
    Scene::runFrame(0);
    EXPECT_EQ(Clerk::Instance(), nullptr);
    // Only the component was destroyed, so the shared node still carries the other manager.
    EXPECT_EQ(Scene::require("AllManage").components().size(), 1u);
}

TEST(Singletons, TheLastPlacedOneWinsAndAnyDestructionClearsIt) {
    Sign& first = Node::create("First").add<Sign>();
    Sign& second = Node::create("Second").add<Sign>();
    EXPECT_EQ(Sign::Instance(), &second);
    // The older one is destroyed, not the current one, and the instance is cleared all the same.
    first.node().destroy();
    Scene::runFrame(0);
    EXPECT_EQ(Sign::Instance(), nullptr);
}

}  // namespace
