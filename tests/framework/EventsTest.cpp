/*
 * Covers two ways of telling others that something happened: events whose handlers run inside
 * raise, and a distributor that queues ids with a value and delivers them when a frame runs. Both
 * tie a handler to an owner and drop it once the owner is destroyed. The tests therefore follow
 * one order: subscribe, trigger, run a frame, then compare what was heard.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/scene/Scene.h"
#include "framework/events/EventDistributor.h"
#include "framework/events/GameEvents.h"

namespace {

using testing::ElementsAre;

struct Listener : Component {};

TEST(GameEventsTest, AHandlerEndsWithItsOwnerAndRepeatsAsOftenAsItSubscribed) {
    std::vector<std::string> heard;
    Listener& plate = Node::create("Plate").add<Listener>();
    Listener& camera = Node::create("Camera").add<Listener>();
    GameEvents::OnGameOver.subscribe(&plate, [&] { heard.push_back("plate"); });
    GameEvents::OnGameOver.subscribe(&camera, [&] { heard.push_back("camera"); });
    GameEvents::OnGameOver.subscribe(&plate, [&] { heard.push_back("plate again"); });
    GameEvents::OnGameOver.raise();
    EXPECT_THAT(heard, ElementsAre("plate", "camera", "plate again"));

    heard.clear();
    // A frame runs after destroy so that the destruction is complete before the event is raised
    // again.
    plate.node().destroy();
    Scene::runFrame(0);
    GameEvents::OnGameOver.raise();
    EXPECT_THAT(heard, ElementsAre("camera"));
}

class EventDistributorTest : public testing::Test {
protected:
    /// What each listener heard, as id and value.
    void listen(short id, short runNum, Object* owner = &Object::forever()) {
        // The handler reads the value as an int, so events for these listeners must carry one;
        // any_cast throws on another type or on none.
        EXPECT_TRUE(events.AddListener(
            id, owner, [=, this](const std::any& value) { heard.emplace_back(id, std::any_cast<int>(value)); },
            runNum));
    }

    EventDistributor& events = *EventDistributor::Instance();
    std::vector<std::pair<short, int>> heard;
};

TEST_F(EventDistributorTest, AWaitingEventSwallowsItsRepeatsUnlessTheyMayRepeat) {
    listen(GameEvents::Reward, -1);
    events.TriggerEvent(GameEvents::Reward, 1);
    // Value 1 is still waiting under the same id, so 2 is dropped. The first frame delivers 1
    // alone.
    events.TriggerEvent(GameEvents::Reward, 2);
    EXPECT_TRUE(heard.empty());
    Scene::runFrame(0);
    events.TriggerEvent(GameEvents::Reward, 3, true);
    events.TriggerEvent(GameEvents::Reward, 4, true);
    Scene::runFrame(0);
    EXPECT_THAT(heard, ElementsAre(std::pair<short, int>(1002, 1), std::pair<short, int>(1002, 3),
                                   std::pair<short, int>(1002, 4)));
}

TEST_F(EventDistributorTest, AListenerLeavesAfterItsRunsAndASecondOneIsRefused) {
    listen(7, 2);
    // The id is taken, so this handler is refused and would fail the test if it ever ran.
    EXPECT_FALSE(events.AddListener(7, &Object::forever(), [](const std::any&) { ADD_FAILURE(); }));
    // Repeats must be allowed here, or 2 and 3 would be swallowed and the run limit never reached.
    // With a limit of 2 the listener hears 1 and 2 and is gone before 3.
    for (int value = 1; value <= 3; ++value) events.TriggerEvent(7, value, true);
    Scene::runFrame(0);
    EXPECT_THAT(heard, ElementsAre(std::pair<short, int>(7, 1), std::pair<short, int>(7, 2)));
    EXPECT_FALSE(events.HasListener(7));
}

TEST_F(EventDistributorTest, AListenerEndsWithItsOwnerAndItsIdIsFreeAgain) {
    Listener& window = Node::create("Window").add<Listener>();
    listen(GameEvents::Reward, -1, &window);
    window.node().destroy();
    Scene::runFrame(0);
    events.TriggerEvent(GameEvents::Reward, 1);
    Scene::runFrame(0);
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(events.HasListener(GameEvents::Reward));

    // A run number of -1 sets no limit, and listen itself checks that the freed id is accepted
    // again.
    listen(GameEvents::Reward, -1);
    events.TriggerEvent(GameEvents::Reward, 2);
    Scene::runFrame(0);
    EXPECT_THAT(heard, ElementsAre(std::pair<short, int>(1002, 2)));
    EXPECT_THROW(events.AddListener(GameEvents::Inter, nullptr, [](const std::any&) {}), Fault);
}

TEST_F(EventDistributorTest, EventsQueuedDuringTheDrainOrFromAnotherThreadArriveInTheSameFrame) {
    listen(2, 0);
    // The handler of event 1 queues event 2 while the queue is being emptied, and the single frame
    // below must deliver both.
    events.AddListener(1, &Object::forever(), [this](const std::any&) { events.TriggerEvent(2, 20); });
    // Joining first guarantees that the event is queued before the frame starts.
    std::thread([this] { events.TriggerEvent(1); }).join();
    Scene::runFrame(0);
    EXPECT_THAT(heard, ElementsAre(std::pair<short, int>(2, 20)));
}

}  // namespace
