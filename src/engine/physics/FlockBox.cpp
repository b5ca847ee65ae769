/*
 * Steers a flock at constant speed: each fixed step gathers the living agents, turns their
 * velocities by the force from `steer`, moves them and writes the result to their nodes through
 * `place`. Positions and velocities are 2D, with y standing for the box's z.
 */
#include "engine/physics/FlockBox.h"

#include "engine/core/Random.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"

REGISTER_COMPONENT(FlockBox);

namespace {

constexpr float separationWeight = 14;
constexpr float alignmentWeight = 1.6f;
constexpr float cohesionWeight = 1.2f;
constexpr float edgeWeight = 3;
/// Agents start to turn this far inside the edge, as a fraction of the half-size.
constexpr float calmWater = 0.6f;

}  // namespace

void FlockBox::fields(Fields& fields) {
    Component::fields(fields);
    fields("area", area_);
    fields("sight", sight_);
}

FlockAgent& FlockBox::spawn(const Template& agentTemplate) {
    FlockAgent& agent = agentTemplate.instantiate(&node()).get<FlockAgent>();
    // Newcomers head roughly as the first one does, so the flock looks like one from its first frame.
    const Vec2 lead = !agents_.empty() && agents_.front() ? agents_.front()->velocity_ : Vec2(0);
    // With the defaults this is min(12, 6 * 0.6) = 3.6 from the centre on both axes, well inside
    // the calm water.
    agent.position_ = Random::insideUnitCircle() * glm::min(area_ / 2.f, sight_ * calmWater);
    agent.velocity_ = normalized(lead + Random::insideUnitCircle()) * agent.speed_;
    agent.node().setInterpolated(true);
    // Placed at once, since the next fixed step may come later or find steering off.
    place(agent);
    agents_.emplace_back(agent);
    return agent;
}

void FlockBox::fixedUpdate() {
    if (!steering_) return;
    std::vector<FlockAgent*> flock;
    flock.reserve(agents_.size());
    for (const auto& agent : agents_) {
        if (agent && agent->alive_ && agent->running()) flock.push_back(agent.get());
    }
    for (FlockAgent* agent : flock) {
        // Normalising keeps the speed fixed, so the force changes only the direction. Agents move
        // in turn, so later ones already see the new state of earlier ones.
        agent->velocity_ = normalized(agent->velocity_ + steer(*agent, flock) * Clock::fixedStep) * agent->speed_;
        agent->position_ =
            glm::clamp(agent->position_ + agent->velocity_ * Clock::fixedStep, -area_ / 2.f, area_ / 2.f);
        place(*agent);
    }
}

Vec2 FlockBox::steer(const FlockAgent& agent, const std::vector<FlockAgent*>& flock) const {
    Vec2 apart{0}, heading{0}, middle{0};
    float neighbours = 0;
    for (const FlockAgent* other : flock) {
        const Vec2 towards = other->position_ - agent.position_;
        const float distanceSquared = sqrLength(towards);
        if (other == &agent || distanceSquared > sight_ * sight_) continue;
        ++neighbours;
        heading += other->velocity_;
        middle += towards;
        // Points away from the neighbour and fades to nothing at `spacing_`. At distance 0.7 with
        // spacing 1.4 it is 0.5 - 1 = -0.5 along `towards`.
        if (distanceSquared < agent.spacing_ * agent.spacing_) apart += towards / agent.spacing_ - normalized(towards);
    }
    const Vec2 calm = area_ / 2.f * calmWater;
    // Zero in calm water. With a half-size of 12 the calm ends at 7.2, so an agent at x = 10 gets
    // -2.8 on x.
    const Vec2 inwards = glm::clamp(agent.position_, -calm, calm) - agent.position_;
    // The sideways part turns an agent that meets the edge head on.
    Vec2 force = (inwards + Vec2(-inwards.y, inwards.x) * 0.4f) * edgeWeight + apart * separationWeight;
    // A lone agent has no averages to follow, and dividing by 0 would spoil its velocity.
    if (neighbours > 0) {
        force += (heading / neighbours - agent.velocity_) * alignmentWeight + middle / neighbours * cohesionWeight;
    }
    return force;
}

void FlockBox::place(FlockAgent& agent) {
    // The angle from z towards x: a velocity of (4, 0) gives a yaw of 90, and with `showsSide_` a
    // roll of 90 too.
    const float yaw = glm::degrees(std::atan2(agent.velocity_.x, agent.velocity_.y));
    agent.node().setLocalPosition({agent.position_.x, 0, agent.position_.y});
    agent.node().setLocalEuler({0, yaw, agent.showsSide_ ? 180 - yaw : 0});
}
