#pragma once

#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "engine/effects/Effect.h"
#include "engine/motion/Curve.h"
#include "engine/render/SpriteBatch.h"

struct Picture;

/// Where particles live once they are out: moving with the node, or left behind where they were let go.
enum class SimulationSpace { Local, World };
inline const char* fieldNames(SimulationSpace) {
    return "local world";
}

/// Puffs of bubbles, sparks and confetti. It lets particles out at a steady rate and in bursts over a cycle of
/// `duration` seconds, which either repeats or plays once, and moves each one under gravity and drag until its
/// lifetime is up, changing its size and colour as it ages. Quantities are in the node's units, so under a canvas they
/// are design units. Its draws come from a random stream of its own, so a run gives the same puffs every time and a
/// puff never changes what a match draws from the game's source.
///
/// Switched off, it stands still and is not drawn; switched on again it starts afresh if it plays on enable, and goes
/// on where it stood otherwise. It ends with its node.
class ParticleSystem : public Effect {
public:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float age;
        float lifetime;
        float size;
        /// Degrees, and degrees a second.
        float rotation;
        float spin;
        Color color;
    };

    /// A number of particles at a moment of the cycle, written `seconds:count`.
    struct Burst {
        float time;
        int count;
    };

    void fields(Fields& fields) override;

    /// Starts a new cycle; the particles still out stay.
    void play();
    /// Lets no more out; those that are out live their lives.
    void stop();
    /// Takes every particle away at once.
    void clear();
    /// Lets some out now, playing or not.
    void emit(int count);

    /// Whether it is letting particles out.
    bool isEmitting() const { return emitting_; }
    /// Emitting, or with particles still out.
    bool isAlive() const { return emitting_ || !particles_.empty(); }
    const std::vector<Particle>& particles() const { return particles_; }

    /// Raised once each time it has stopped letting particles out and the last one is gone.
    Event<>& onFinished() { return finished_; }

    // What it lets out. Ranges are `low,high`.
    void setPicture(const Picture* picture) { picture_ = picture; }
    void setMode(SpriteMode mode) { mode_ = mode; }
    void setBursts(std::vector<Burst> bursts);
    bool isLooping() const { return looping_; }
    void setLooping(bool looping) { looping_ = looping; }
    void setPlayOnEnable(bool plays) { playOnEnable_ = plays; }
    void setDestroyWhenDone(bool destroys) { destroyWhenDone_ = destroys; }
    void setSpeed(Vec2 speed) { speed_ = speed; }
    void setSize(Vec2 size) { size_ = size; }
    void setRotation(Vec2 degrees) { rotation_ = degrees; }
    /// They start anywhere within this distance of the node.
    void setRadius(float radius) { radius_ = radius; }

    void draw(SpriteBatch& batch, float opacity) override;
    void drawInWorld(SpriteBatch& batch, const Camera& camera) override;

protected:
    void wake() override;
    void onEnable() override;
    void update() override;

private:
    void advance(float seconds);
    void age(float seconds);
    void letOut(float seconds);
    void spawn(int count, float alreadyAged);
    void spawnOne(float alreadyAged);
    void move(Particle& particle, float seconds) const;
    void finishIfDone();
    Vec3 launchDirection();
    void drawAll(SpriteBatch& batch, const Facing& facing, float opacity, const Camera* camera) const;

    const Picture* picture_ = nullptr;
    SpriteMode mode_ = SpriteMode::Normal;
    float rate_ = 10;
    std::vector<Burst> bursts_;
    float duration_ = 5;
    bool looping_ = true;
    bool playOnEnable_ = true;
    bool destroyWhenDone_ = false;
    Vec2 lifetime_{1};
    Vec2 speed_{1};
    Vec2 size_{1};
    Vec2 rotation_{0};
    Vec2 spin_{0};
    std::vector<Color> colors_;
    Curve<float> sizeOverLife_;
    Curve<Color> colorOverLife_;
    Vec3 gravity_{0};
    float drag_ = 0;
    Vec3 direction_{0, 1, 0};
    float spread_ = 0;
    float radius_ = 0;
    SimulationSpace space_ = SimulationSpace::Local;
    int maxParticles_ = 1000;
    int seed_ = 0;

    RandomStream random_;
    std::vector<Particle> particles_;
    double cycleTime_ = 0;
    float rateDebt_ = 0;
    size_t nextBurst_ = 0;
    bool emitting_ = false;
    bool reported_ = true;
    float frameSeconds_ = 0;
    /// Where the node was at the last frame, so that a moving emitter leaves an even line.
    Vec3 lastOrigin_{0};
    Event<> finished_;
};

void parseField(ParticleSystem::Burst& burst, std::string_view text, Node& node);
