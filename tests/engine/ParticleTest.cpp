/*
 * Builds particle effects from XML, runs the scene for set times, then checks the live particles
 * or the pixels of a captured frame. system() makes one seeded effect and positions() copies out
 * where its particles are, so that runs can be compared. Time adds up within a test, so expected
 * counts follow from the sum of its runs. The last two tests play shipped templates and count over
 * whole node trees.
 */
#include "engine/effects/ParticleSystem.h"

#include "engine/canvas/CanvasTestSupport.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

namespace {

// The seed is fixed, so two systems given the same fields draw the same random numbers; a test of
// other seeds must call make() itself.
ParticleSystem& system(const std::string& fields) {
    return make("<Node component=\"ParticleSystem\" seed=\"7\" " + fields + "/>").get<ParticleSystem>();
}

std::vector<Vec3> positions(const ParticleSystem& particles) {
    std::vector<Vec3> found;
    for (const auto& particle : particles.particles()) found.push_back(particle.position);
    return found;
}

// Bursts are time:count pairs within a cycle, in no set order. After 1 second there are 20 from
// the rate and the 5 due at 0.5. After 2.5 there are 50, plus 5 and 3 from the first cycle and 5
// again at 0.5 into the second. The long lifetime keeps the live count equal to the number let
// out.
TEST(ParticleSystem, LetsOutTheRateAndTheBurstsOfEachCycle) {
    const ParticleSystem& particles = system(R"(rate="20" bursts="1.5:3 0.5:5" duration="2" lifetime="100")");
    Scene::runFor(1);
    EXPECT_EQ(particles.particles().size(), 20 + 5);
    Scene::runFor(1.5);
    EXPECT_EQ(particles.particles().size(), 50 + 5 + 3 + 5);
}

TEST(ParticleSystem, HeldGameTimeHoldsItUnlessItRunsOnRealTime) {
    Clock::setTimeScale(0);
    const ParticleSystem& held = system(R"(rate="10" lifetime="9")");
    const ParticleSystem& running = system(R"(rate="10" lifetime="9" realTime="true")");
    Scene::runFor(1);
    EXPECT_THAT(held.particles(), testing::IsEmpty());
    EXPECT_EQ(running.particles().size(), 10);
}

TEST(ParticleSystem, AgesNewcomersWithinTheFrameSoLongFramesGiveTheSameStream) {
    const std::string fields = R"(rate="12" lifetime="0.7" speed="2,5" spread="40" gravity="0,-3,0")";
    const ParticleSystem& smooth = system(fields);
    const ParticleSystem& jerky = system(fields);
    // Held back while the smooth one plays its second, then switched on to start afresh and play
    // the same second in four long frames. Switching the smooth one off first freezes its
    // particles for the comparison.
    jerky.node().setActive(false);
    Scene::runFor(1);
    smooth.node().setActive(false);
    jerky.node().setActive(true);
    for (int frame = 0; frame < 4; ++frame) Scene::runFrame(0.25);

    // Births come every 1/12 second, the first after one interval. At 1 second those born after
    // 0.3 still live: the 4th, at 0.333, up to the 12th, at 1.0, which makes 9.
    ASSERT_EQ(smooth.particles().size(), 9);
    const auto expected = positions(smooth);
    const auto actual = positions(jerky);
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t index = 0; index < expected.size(); ++index)
        EXPECT_LT(glm::distance(actual[index], expected[index]), 1e-3f);
}

TEST(ParticleSystem, TheSameSeedGivesTheSameParticles) {
    const std::string fields = R"(rate="30" speed="1,4" spread="180" startSize="1,3" radius="2")";
    const ParticleSystem& first = system(fields);
    const ParticleSystem& second = system(fields);
    const ParticleSystem& other =
        make(
            R"(<Node component="ParticleSystem" seed="8" rate="30" speed="1,4" spread="180" startSize="1,3" radius="2"/>)")
            .get<ParticleSystem>();
    Scene::runFor(0.5);
    EXPECT_EQ(positions(first), positions(second));
    EXPECT_NE(positions(first), positions(other));
}

TEST(ParticleSystem, UnseededOnesDifferAndLeaveTheGamesSourceAlone) {
    // The first draw of a stream seeded with 1, which the game's own source must still give below.
    // Had a system taken a number from it, Random::value() would return a later draw.
    const float gameDraw = RandomStream(1).value();
    const std::string xml = R"(<Node component="ParticleSystem" rate="30" speed="1,4" spread="180"/>)";
    const ParticleSystem& first = make(xml).get<ParticleSystem>();
    const ParticleSystem& second = make(xml).get<ParticleSystem>();
    Scene::runFor(0.5);
    EXPECT_NE(positions(first), positions(second));
    EXPECT_EQ(Random::value(), gameDraw);

    const auto& copy = first.node().clone(nullptr).get<ParticleSystem>();
    const auto& otherCopy = first.node().clone(nullptr).get<ParticleSystem>();
    Scene::runFor(0.5);
    EXPECT_NE(positions(copy), positions(otherCopy));
}

// 600 a second is 10 particles a frame. Without speed a world particle stays where it was born,
// and births are spread along the node's path: 0.6 to 6 in the first frame, 6.6 to 12 in the
// second. Born only where the node ends up, they would lie in two heaps. Local positions are
// relative to the node and stay at 0.
TEST(ParticleSystem, WorldParticlesStayBehindAlongTheWayTheNodeWent) {
    ParticleSystem& trailing = system(R"(space="world" rate="600" speed="0" lifetime="9")");
    ParticleSystem& carried = system(R"(space="local" rate="600" speed="0" lifetime="9")");
    for (ParticleSystem* particles : {&trailing, &carried}) particles->node().setPosition({6, 0, 0});
    Scene::runFrame(1.0 / 60);
    for (ParticleSystem* particles : {&trailing, &carried}) particles->node().setPosition({12, 0, 0});
    Scene::runFrame(1.0 / 60);

    std::vector<float> xs;
    for (const Vec3& position : positions(trailing)) xs.push_back(position.x);
    ASSERT_EQ(xs.size(), 20);
    std::ranges::sort(xs);
    EXPECT_NEAR(xs.front(), 0.6f, 1e-3f);
    EXPECT_NEAR(xs[9], 6, 1e-3f);
    EXPECT_NEAR(xs[10], 6.6f, 1e-3f);
    EXPECT_NEAR(xs.back(), 12, 1e-3f);
    EXPECT_THAT(positions(carried), testing::Each(Vec3(0)));
}

// The end needs both the duration over and the last particle gone. At 0.9 the burst has died, at
// 0.5, but the duration of 1 still runs, so nothing is reported. By 1.1 it has ended, and two more
// seconds must not report it again.
TEST(ParticleSystem, AOneShotEndsOnceItsLastParticleIsGoneAndSaysSoOnce) {
    ParticleSystem& particles = system(R"(rate="0" bursts="0:10" loop="false" duration="1" lifetime="0.5")");
    int finished = 0;
    particles.onFinished().subscribe(&particles, [&] { ++finished; });
    Scene::runFor(0.1);
    EXPECT_EQ(particles.particles().size(), 10);
    Scene::runFor(0.8);
    EXPECT_TRUE(particles.particles().empty());
    EXPECT_TRUE(particles.isEmitting());
    EXPECT_EQ(finished, 0);
    Scene::runFor(0.2);
    EXPECT_FALSE(particles.isAlive());
    Scene::runFor(2);
    EXPECT_EQ(finished, 1);

    const Handle<Node> spent =
        system(R"(bursts="0:3" loop="false" duration="0.2" lifetime="0.1" destroyWhenDone="true")").node();
    Scene::runFor(0.5);
    EXPECT_FALSE(spent);
}

// Switching off keeps the particles in place but takes the system off the drawable list; switching
// on lists it again, starting empty. Destroying the node does not count as finishing.
TEST(ParticleSystem, StandsStillWhenSwitchedOffAndEndsWithItsNode) {
    ParticleSystem& particles = system(R"(rate="10" lifetime="5" speed="1")");
    Scene::runFor(0.5);
    particles.node().setActive(false);
    const auto frozen = positions(particles);
    Scene::runFor(1);
    EXPECT_EQ(positions(particles), frozen);
    EXPECT_THAT(WorldDrawable::listed(), testing::IsEmpty());
    particles.node().setActive(true);
    EXPECT_THAT(particles.particles(), testing::IsEmpty());
    EXPECT_THAT(WorldDrawable::listed(), testing::SizeIs(1));

    int finished = 0;
    particles.onFinished().subscribe(&Object::forever(), [&] { ++finished; });
    particles.node().destroy();
    Scene::runFor(0.5);
    EXPECT_THAT(WorldDrawable::listed(), testing::IsEmpty());
    EXPECT_EQ(finished, 0);
}

TEST(ParticleSystem, ShrinksAndFadesOverItsLifeAmongTheWorld) {
    make(R"(<Node component="Camera" at="270,480,-10" orthographicSize="480" clear="#000000"/>)");
    ParticleSystem& particles = system(
        R"(at="270,480,0" rate="0" playOnEnable="false" lifetime="1" speed="0" startSize="100"
           sizeOverLife="0:1 1:0" colorOverLife="0:#ff0000ff 1:#ff000000")");
    // Half a second into a life of 1 the size has gone from 100 to 50, which reaches 25 from the
    // centre: 20 across is inside, 30 outside. Alpha is 0.5 by then, so red over black is 0.5.
    particles.emit(1);
    Scene::runFor(0.5);
    const Snapshot shot = Renderer::capture();
    EXPECT_NEAR(shot.at({270, 480}).r, 0.5f, 0.03f);
    EXPECT_NEAR(shot.at({270 + 20, 480}).r, 0.5f, 0.03f);
    EXPECT_EQ(shot.at({270 + 30, 480}).r, 0);
}

TEST(ParticleSystem, FadesIntoTheHazeWithDepthAsModelsDo) {
    make(R"(<Node component="Camera" at="270,480,-10" orthographicSize="480" clear="#000000" haze="#0000ff"
               hazeRange="20,40"/>)");
    // With the camera at z = -10, the first particle is 15 away, short of the haze's start at 20,
    // and keeps its red. The second is 50 away, past the end at 40, and takes the haze colour
    // entirely.
    for (const char* at : {"200,480,5", "340,480,40"}) {
        system(std::string("at=\"") + at + R"(" rate="0" playOnEnable="false" lifetime="9" speed="0" startSize="40"
                                       colors="#ff0000")")
            .emit(1);
    }
    Scene::runFrame(1.0 / 60);
    const Snapshot shot = Renderer::capture();
    EXPECT_THAT(shot.at({200, 480}), isColor(1, 0, 0));
    EXPECT_THAT(shot.at({340, 480}), isColor(0, 0, 1));
}

TEST(ParticleSystem, DrawsInItsTurnAmongInterfaceNodesInDesignUnits) {
    Node& ui = makeCanvas(R"(
        <Node name="Fade" component="Group" opacity="0.5">
          <Node name="Puff" component="ParticleSystem" rate="0" playOnEnable="false" speed="0" lifetime="9"
                startSize="200" colors="#ff0000"/>
        </Node>
        <Node name="Cover" component="Image" at="100,0" size="100,300" color="#0000ff"/>)");
    // A size of 200 reaches 100 units from the centre, so 90 is inside and 110 outside. The
    // group's opacity halves the red, and Cover, later in the tree, hides the puff at 90 across.
    ui.child<ParticleSystem>("Fade/Puff").emit(1);
    EXPECT_THAT(WorldDrawable::listed(), testing::IsEmpty());
    Scene::runFrame(1.0 / 60);
    const Snapshot shot = Renderer::capture();
    EXPECT_THAT(pixelAt(shot, {0, 0}), isColor(0.5f, 0, 0));
    EXPECT_THAT(pixelAt(shot, {0, 90}), isColor(0.5f, 0, 0));
    EXPECT_THAT(pixelAt(shot, {0, 110}), isColor(0, 0, 0));
    EXPECT_THAT(pixelAt(shot, {90, 0}), isColor(0, 0, 1));
}

/// Particles out anywhere in an effect's tree.
size_t particlesOut(const Node& effect) {
    size_t count = 0;
    for (const ParticleSystem* particles : effect.allBelow<ParticleSystem>()) count += particles->particles().size();
    return count;
}

bool anyAlive(const Node& effect) {
    return std::ranges::any_of(effect.allBelow<ParticleSystem>(), &ParticleSystem::isAlive);
}

TEST(ParticleSystem, TheShippedEffectsPlayAndTheOneShotsEnd) {
    struct Shipped {
        std::string name;
        Handle<Node> node;
        bool looping;
        bool removesItself;
    };
    std::vector<Shipped> effects;
    for (const char* folder : {"Effects", "Effects/Fish", "SceneEffects", "UIEffects"}) {
        for (const Template* effect : Template::loadFolder(folder)) {
            Node& node = effect->instantiate();
            const auto systems = node.allBelow<ParticleSystem>();
            // A trail draws only on the move; the fish's set is switched off until a fish plays one of it.
            if (std::ranges::none_of(systems, [](const ParticleSystem* one) { return one->node().active(); })) continue;
            // front() has an element here, because none_of is true for an empty list and such a
            // template was skipped above.
            const bool looping = systems.front()->isLooping();
            // One part left looping would keep a one-shot on screen for ever.
            EXPECT_TRUE(std::ranges::all_of(systems, [&](auto* one) { return one->isLooping() == looping; }))
                << node.name();
            // A one-shot made for its moment goes by itself; a fish's own plays again and again, so it stays.
            const bool removesItself = !looping && std::string_view(folder) != "Effects/Fish";
            effects.push_back({folder + ("/" + node.name()), node, looping, removesItself});
        }
    }
    // Without this floor, folders that loaded nothing would let the loops below pass with nothing
    // checked.
    ASSERT_GE(effects.size(), 30);
    Scene::runFor(0.3);
    for (const Shipped& effect : effects) EXPECT_GT(particlesOut(*effect.node), 0) << effect.name;
    Scene::runFor(0.8);
    for (const Shipped& effect : effects) {
        if (effect.name.starts_with("SceneEffects/")) {
            EXPECT_FALSE(effect.node) << effect.name << " lasts a second";
        }
    }
    Scene::runFor(5);
    for (const Shipped& effect : effects) {
        SCOPED_TRACE(effect.name);
        if (effect.removesItself) {
            EXPECT_FALSE(effect.node);
        } else {
            ASSERT_TRUE(effect.node);
            EXPECT_EQ(anyAlive(*effect.node), effect.looping);
        }
    }
}

TEST(ParticleSystem, EveryFishCarriesTheSharedEffectsSwitchedOffUnderTheNamesItLooksFor) {
    Node& set = Template::require("Effects/Fish/FishEffects").instantiate();
    for (const char* name : {"eatEffect", "upLvlEffect", "upgradeEffect", "dropMeatEffect", "deathEffect",
                             "speedUpEffect", "InvincibleEffect", "magnetEffect", "harpoonWDeffect",
                             "harpoonKnifeLight", "fishEffOne", "fishEffTwo", "fishEffThree"}) {
        SCOPED_TRACE(name);
        Node& effect = set.child(name);
        EXPECT_FALSE(effect.active());
        // The second turn shows that switching an effect on again replays it, so 2.3 seconds of
        // play must not remove its node.
        for (int play = 0; play < 2; ++play) {
            effect.setActive(true);
            Scene::runFor(0.3);
            EXPECT_GT(particlesOut(effect), 0);
            Scene::runFor(2);
            effect.setActive(false);
        }
    }
}

}  // namespace
