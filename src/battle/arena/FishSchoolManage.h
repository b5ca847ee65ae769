#pragma once

#include <map>
#include <vector>

#include "engine/scene/Component.h"
#include "framework/data/rows/DScenefood.h"

class FlockBox;
class Template;

/// The schools of a battle or party map. When the map starts, every school area gets the fish of its plan in the
/// scene-food table (plan k for area k); the areas due at once show, the others wait for their second of the battle
/// clock, or show at the start when they lie near the player. Schools never refill.
class FishSchoolManage : public Component {
public:
    static constexpr float NearPlayer = 30;

    void fields(Fields& fields) override;

    /// From the battle clock every second, and once with (0, true) when a battle or party is set up.
    void OnBattleForFishSchool(int time, bool isFirst);

    /// The plans of the current mode, by their place in the table's cell; built once a run.
    static std::map<int, RandomFishsData>& plans();

    /// Kind k of a plan is entry k - 1.
    std::vector<const Template*> FishSchoolObject;
    std::vector<Handle<FlockBox>> flockBoxes;

protected:
    void onEnable() override;
    void onDisable() override;
    void start() override;
    void fixedUpdate() override;

private:
    void fill(FlockBox& box, const RandomFishsData& plan);
    /// Spawns the populations, halved while the frame rate is low; a missing template ends the box's spawning.
    void initPopulations(FlockBox& box, const std::vector<std::pair<const Template*, int>>& populations);
    static bool fastEnough();
};
