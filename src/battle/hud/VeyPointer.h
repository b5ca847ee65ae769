#pragma once

#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class Obstacle;
class RoleControl;

/// An arrow at the screen edge towards a rival or the survival boss that is off screen, labelled with the rival's level
/// or the boss's name in the player's language. The arrow shows only when the target lies outside a rectangle 150
/// canvas units inside the usable area, and then sits where the target's direction meets that area, turned to point
/// at it. The area follows the main canvas, which widens with a wide window. Where its target's direction puts the
/// arrow is kept as its aim; the battle HUD may then move it off its panels and away from the other arrows.
///
/// Children: "Rotate" (the part that turns) with "Rotate/Arrow" (image), and "Label" (optional).
class VeyPointer : public Component {
public:
    /// Canvas units of margin around the usable area, and of the inner rectangle inside it.
    static constexpr float edgeMargin = 100;
    static constexpr float innerMargin = 150;

    void fields(Fields& fields) override;

    /// Sets the usable area from the main canvas and colours the arrow and its label.
    void init(Color color);
    void updataPointer(const RoleControl* role);
    void updataPointerToBoss(const Obstacle* obstacle);

    Vec2 limit{350, 560};
    /// Canvas units per world unit.
    float disMagnify = 50;

    /// Where the last update put the arrow, before the HUD moved it clear of its panels and the other arrows.
    Vec2 aim() const { return aim_; }

protected:
    /// Points from the player towards a world point; hides when the player is missing or the target close.
    void pointAt(std::optional<Vec3> target, const std::string& label);
    void hide();

private:
    void fitLimit();

    Vec2 aim_{0};
};
