#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

class Harpoons;
class RoleControl;

/// The harpoon gear on a fish model. In a party harpoon match it makes the harpoons of the levels the role can still
/// reach for its harpoon id, shows the one of the role's level and a row of fish-head trophies for the kills made at
/// that level; in the lobby's showcase it shows one harpoon of an id, made once and kept.
///
/// The mounts and trophy places come with the fish's template. A missing harpoon template leaves that level bare.
class HarpoonBase : public Component {
public:
    /// Template name of a harpoon by id and level.
    static constexpr const char* HarpoonsBaseName = "Harpoons_{0:d}_{1:d}";
    static constexpr int topLevel = 3;
    static constexpr int fishHeadKinds = 3;

    Handle<Node> HarpoonFirst;
    Handle<Node> HarpoonSecond;
    Handle<Node> HarpoonThird;
    Handle<RoleControl> myRoleControl;
    int curHarpoonsLevel = 1;
    Handle<Node> firstHarpoonsGo;
    Handle<Node> secondHarpoonsGo;
    Handle<Node> thirdHarpoonsGo;
    Handle<Harpoons> firstHarpoons;
    Handle<Harpoons> secondHarpoons;
    Handle<Harpoons> thirdHarpoons;
    /// The harpoon id the showcase made last.
    int curShowHarpoons = 1;
    /// The showcase's harpoons, by template name.
    std::map<std::string, Handle<Node>> loadHarpoons;
    /// Holds the trophies; without it the gear shows none.
    Handle<Node> FishHeadTs;
    std::vector<Handle<Node>> FishHeads;
    std::vector<Vec3> FishHeadPositions;

    void fields(Fields& fields) override;

    /// A match's set-up: the harpoons from `startLevel` up, the one of `startLevel` shown; hidden trophies.
    void init(int startLevel, int harpoonsId, RoleControl* control);
    /// Exactly the harpoon of `lvl` shows; above the top level none does.
    void showHarpoonForLevel(int lvl);
    void hideAllHarpoons();
    /// Trophies 0 to `number` - 1 with `isShow`, none without.
    void showOrHideFishHead(int number, bool isShow);
    /// The showcase: the level-1 harpoon of that id, made the first time it is asked for.
    void loadAndShowHarpoons(int harpoonsId);

    static std::string harpoonName(int harpoonsId, int level);

protected:
    void onDestroy() override;

private:
    Handle<Node>& harpoonGo(int level);
    Handle<Harpoons>& harpoonTrigger(int level);
    Node* mount(int level) const;
    /// The harpoon of a template name under `parent`, or null when the template is missing.
    static Node* makeHarpoon(const std::string& name, Node& parent);
    void clearMatchGear();
};
