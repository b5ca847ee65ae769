#include "engine/effects/ParticleSystem.h"

#include <numbers>

#include "engine/render/Camera.h"
#include "engine/render/Picture.h"
#include "engine/render/Texture.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(ParticleSystem);

namespace {

/// A cycle this short is no cycle; it keeps a zero duration from turning a frame into an endless loop.
constexpr double shortestCycle = 0.01;
/// How near a whole particle the steady stream must be to let one out, against sums of frame times.
constexpr float wholeParticle = 1 - 1e-4f;

/// Seeds come from a stream of their own rather than the game's source, so that a puff shown or not never changes what
/// a match draws, and a run still repeats.
int nextSeed() {
    static RandomStream seeds(0x5eed);
    return seeds.range(1, std::numeric_limits<int>::max());
}

float randomIn(RandomStream& random, Vec2 range) {
    return random.range(range.x, range.y);
}

/// Any direction perpendicular to `axis`, which is of unit length.
Vec3 perpendicular(Vec3 axis) {
    const Vec3 other = std::abs(axis.y) < 0.9f ? worldUp : worldRight;
    return normalized(glm::cross(axis, other));
}

const Picture& plainSquare() {
    static const Picture square{.path = {}, .texture = &Texture::white(), .size = Vec2(1)};
    return square;
}

}  // namespace

void parseField(ParticleSystem::Burst& burst, std::string_view text, Node&) {
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos) fail("\"{}\" is not a burst: write seconds:count", text);
    burst = {parseFloat(text.substr(0, colon)), parseInt(text.substr(colon + 1))};
    if (burst.count < 0) fail("a burst of {} particles", burst.count);
}

void ParticleSystem::fields(Fields& fields) {
    Effect::fields(fields);
    fields("picture", picture_);
    fields("mode", mode_);
    fields("rate", rate_);
    fields("bursts", bursts_);
    fields("duration", duration_);
    fields("loop", looping_);
    fields("playOnEnable", playOnEnable_);
    fields("destroyWhenDone", destroyWhenDone_);
    fields("lifetime", lifetime_);
    fields("speed", speed_);
    fields("startSize", size_);
    fields("startRotation", rotation_);
    fields("spin", spin_);
    fields("colors", colors_);
    fields("sizeOverLife", sizeOverLife_);
    fields("colorOverLife", colorOverLife_);
    fields("gravity", gravity_);
    fields("drag", drag_);
    fields("direction", direction_);
    fields("spread", spread_);
    fields("radius", radius_);
    fields("space", space_);
    fields("maxParticles", maxParticles_);
    fields("seed", seed_);
}

void ParticleSystem::setBursts(std::vector<Burst> bursts) {
    std::ranges::stable_sort(bursts, {}, &Burst::time);
    bursts_ = std::move(bursts);
}

void ParticleSystem::wake() {
    // A template's bursts may come in any order.
    setBursts(std::move(bursts_));
    // The field keeps its 0, so that a copy of this system draws a stream of its own too.
    random_ = RandomStream(static_cast<std::uint64_t>(seed_ != 0 ? seed_ : nextSeed()));
}

void ParticleSystem::onEnable() {
    Effect::onEnable();
    // Where the node went while it was off is no way that particles should line.
    lastOrigin_ = node().position();
    if (!playOnEnable_) return;
    clear();
    play();
}

void ParticleSystem::play() {
    emitting_ = true;
    reported_ = false;
    cycleTime_ = 0;
    rateDebt_ = 0;
    nextBurst_ = 0;
    lastOrigin_ = node().position();
}

void ParticleSystem::stop() {
    emitting_ = false;
}

void ParticleSystem::clear() {
    particles_.clear();
}

void ParticleSystem::emit(int count) {
    reported_ = false;
    spawn(count, 0);
}

void ParticleSystem::update() {
    refreshPlace();
    advance(frameTime());
}

void ParticleSystem::advance(float seconds) {
    frameSeconds_ = seconds;
    age(seconds);
    if (emitting_) letOut(seconds);
    lastOrigin_ = node().position();
    finishIfDone();
}

void ParticleSystem::age(float seconds) {
    std::erase_if(particles_, [&](Particle& particle) {
        particle.age += seconds;
        if (particle.age >= particle.lifetime) return true;
        move(particle, seconds);
        return false;
    });
}

void ParticleSystem::move(Particle& particle, float seconds) const {
    const Vec3 gravity = space_ == SimulationSpace::World ? gravity_ * unitScale() : gravity_;
    particle.position += particle.velocity * seconds + gravity * (seconds * seconds / 2);
    particle.velocity += gravity * seconds;
    if (drag_ > 0) particle.velocity *= std::pow(1 - std::min(drag_, 1.f), seconds);
    particle.rotation += particle.spin * seconds;
}

/// Walks the frame through the cycle, piece by piece up to each end of it, letting out the steady stream and the
/// bursts that fall in each piece with the age they would have by the end of the frame.
void ParticleSystem::letOut(float seconds) {
    const double cycle = std::max(static_cast<double>(duration_), shortestCycle);
    float done = 0;
    while (emitting_ && done < seconds) {
        const auto piece = static_cast<float>(std::min<double>(seconds - done, std::max(cycle - cycleTime_, 0.0)));
        rateDebt_ += rate_ * piece;
        while (rateDebt_ >= wholeParticle) {
            rateDebt_ -= 1;
            spawnOne(std::max(0.f, seconds - done - piece + rateDebt_ / rate_));
        }
        while (nextBurst_ < bursts_.size() && bursts_[nextBurst_].time <= cycleTime_ + piece + timeTolerance) {
            const auto intoPiece = static_cast<float>(std::max(0.0, bursts_[nextBurst_].time - cycleTime_));
            spawn(bursts_[nextBurst_++].count, std::max(0.f, seconds - done - intoPiece));
        }
        cycleTime_ += piece;
        done += piece;
        if (cycleTime_ < cycle - timeTolerance) continue;
        if (looping_) {
            cycleTime_ = 0;
            nextBurst_ = 0;
        } else {
            cycleTime_ = cycle;
            emitting_ = false;
        }
    }
}

void ParticleSystem::spawn(int count, float alreadyAged) {
    for (int index = 0; index < count; ++index) spawnOne(alreadyAged);
}

void ParticleSystem::spawnOne(float alreadyAged) {
    Particle particle{};
    particle.lifetime = randomIn(random_, lifetime_);
    const Vec3 offset = radius_ * (isUnderCanvas() ? Vec3(random_.insideUnitCircle(), 0) : random_.insideUnitSphere());
    const Vec3 velocity = launchDirection() * randomIn(random_, speed_);
    particle.size = randomIn(random_, size_);
    particle.rotation = randomIn(random_, rotation_);
    particle.spin = randomIn(random_, spin_);
    particle.color = colors_.empty() ? Color::white() : colors_[random_.range(0, static_cast<int>(colors_.size()))];
    if (alreadyAged >= particle.lifetime || std::ssize(particles_) >= maxParticles_) return;

    if (space_ == SimulationSpace::World) {
        const Mat4& matrix = node().worldMatrix();
        // Born part of the way through the frame, it starts where the node was then.
        const float back = frameSeconds_ > 0 ? std::min(alreadyAged / frameSeconds_, 1.f) : 0;
        particle.position = Vec3(matrix * Vec4(offset, 1)) + (lastOrigin_ - Vec3(matrix[3])) * back;
        particle.velocity = Vec3(matrix * Vec4(velocity, 0));
    } else {
        particle.position = offset;
        particle.velocity = velocity;
    }
    move(particle, alreadyAged);
    particle.age = alreadyAged;
    particles_.push_back(particle);
}

Vec3 ParticleSystem::launchDirection() {
    Vec3 axis = normalized(direction_);
    if (axis == Vec3(0)) axis = worldUp;
    const float spread = glm::radians(std::clamp(spread_, 0.f, 180.f));
    if (isUnderCanvas()) {
        const float turn = random_.range(-spread, spread);
        const Vec2 flat = normalized(Vec2(axis));
        const Vec2 side{-flat.y, flat.x};
        return Vec3(flat * std::cos(turn) + side * std::sin(turn), 0);
    }
    const float cosine = random_.range(std::cos(spread), 1.f);
    const float around = random_.range(0.f, 2 * std::numbers::pi_v<float>);
    const Vec3 side = perpendicular(axis);
    const Vec3 other = glm::cross(axis, side);
    const float sine = std::sqrt(std::max(0.f, 1 - cosine * cosine));
    return axis * cosine + (side * std::cos(around) + other * std::sin(around)) * sine;
}

void ParticleSystem::finishIfDone() {
    if (reported_ || isAlive()) return;
    reported_ = true;
    finished_.raise();
    if (destroyWhenDone_) node().destroy();
}

void ParticleSystem::draw(SpriteBatch& batch, float opacity) {
    drawAll(batch, facing(nullptr), opacity, nullptr);
}

void ParticleSystem::drawInWorld(SpriteBatch& batch, const Camera& camera) {
    drawAll(batch, facing(&camera), 1, &camera);
}

void ParticleSystem::drawAll(SpriteBatch& batch, const Facing& facing, float opacity, const Camera* camera) const {
    if (particles_.empty()) return;
    const Picture& picture = picture_ ? *picture_ : plainSquare();
    const Vec2 shape = picture.size / std::max(std::max(picture.size.x, picture.size.y), 1e-6f) / 2.f;
    const Mat4 placement = space_ == SimulationSpace::Local ? node().drawnMatrix() : Mat4(1);
    const float scale = unitScale();

    std::vector<std::pair<float, const Particle*>> order;
    order.reserve(particles_.size());
    for (const Particle& particle : particles_) {
        const Vec3 center = placement * Vec4(particle.position, 1);
        order.emplace_back(glm::dot(center, facing.toViewer), &particle);
    }
    // Among the world, those behind are drawn first; added light needs no order.
    if (!isUnderCanvas() && mode_ == SpriteMode::Normal)
        std::ranges::stable_sort(order, {}, &decltype(order)::value_type::first);

    for (const auto& [depth, particle] : order) {
        const float life = particle->age / particle->lifetime;
        const float size = particle->size * sizeOverLife_.at(life, 1) * scale;
        Color color = particle->color * colorOverLife_.at(life, Color::white());
        color.a *= opacity;
        const float angle = glm::radians(particle->rotation);
        const Vec3 right = facing.right * std::cos(angle) + facing.up * std::sin(angle);
        const Vec3 up = facing.up * std::cos(angle) - facing.right * std::sin(angle);
        const Vec3 center = placement * Vec4(particle->position, 1);
        if (camera) color = hazed(color, center, *camera, mode_);
        batch.picture(picture, center, right * (size * shape.x), up * (size * shape.y), color, mode_);
    }
}
