#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/Job.h"
#include "bake/model/Model.h"

namespace bake {

/// The tables that follow from the fish's shapes: their capsules and mouths, where adornments sit, and how each is
/// posed in the lobby, the adornment window, the harpoon trophy and the merge windows. They are written for the
/// table stage as generated/tables/<name>.json, which checks them as it checks the authored tables.
namespace fishTables {

struct Fish {
    int id = 0;
    /// The first look, at rest.
    Model model;
};

/// `adornments` are the DAdorn seat numbers (toDataId) by type: 1 headdresses, 2 pendants.
void write(Job& job, const std::vector<Fish>& fish, const std::map<int, std::vector<int>>& adornments);

}  // namespace fishTables
}  // namespace bake
