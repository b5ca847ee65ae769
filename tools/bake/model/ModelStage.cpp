#include "bake/Stage.h"
#include "bake/model/FishRecipe.h"
#include "bake/model/GlbWriter.h"

namespace bake {
namespace {

/// Every recipe below content/models becomes Models/<its path>.glb.
void plan(Stage& stage) {
    for (const Source& recipe : stage.sources("models", ".model")) {
        stage.add(recipe.name, {recipe},
                  [recipe](Job& job) { writeModel(job, recipe.name, FishRecipe(RecipeLine::read(recipe)).build()); });
    }
}

const Stage::Registration registration(StageOrder::Fish, {"model"}, plan);

}  // namespace
}  // namespace bake
