#pragma once

#include <vector>

#include "engine/physics/FlockAgent.h"

class Template;

/// An area of the x-z plane, centred on its node, in which agents swim together by separation, alignment and cohesion
/// and turn back at the edges. The agents are its children, so hiding the box hides them all.
class FlockBox : public Component {
public:
    void fields(Fields& fields) override;

    /// Adds an instance of a template whose root has a FlockAgent.
    FlockAgent& spawn(const Template& agent);
    /// While off, every agent holds still.
    void setSteering(bool steering) { steering_ = steering; }
    Vec3 getFlockPosition() const { return node().position(); }

protected:
    void fixedUpdate() override;

private:
    Vec2 steer(const FlockAgent& agent, const std::vector<FlockAgent*>& flock) const;
    static void place(FlockAgent& agent);

    Vec2 area_{24, 24};
    /// How far an agent looks for neighbours.
    float sight_ = 6;
    bool steering_ = true;
    std::vector<Handle<FlockAgent>> agents_;
};
