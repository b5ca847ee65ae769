#pragma once

#include "bake/model/Model.h"
#include "bake/model/RecipeLine.h"

namespace bake {

/// Builds a rigid piece of the sea from a one-line recipe, drawn with one of the renderer's special looks:
///
///     floor size=40 steps=12 bumps=0.25 colour=#e8d3a0 speckle=#d4b983 seed=3     (lit by the moving light of the
///     water) kelp height=4 width=0.35 blades=3 colour=#3f9a5a                             (sways with the current)
///
/// A floor lies on y = 0 about the origin; kelp stands on the origin.
class SceneryRecipe {
public:
    /// Whether the recipe's first line names a piece of scenery rather than a fish.
    static bool describes(const RecipeLine& recipe);

    explicit SceneryRecipe(const RecipeLine& recipe);

    Model build() const;

private:
    Mesh floor(const RecipeLine& line) const;
    Mesh kelp(const RecipeLine& line) const;

    const RecipeLine& line_;
};

}  // namespace bake
