#include "bake/Stage.h"
#include "bake/model/FishRecipe.h"
#include "bake/model/GlbWriter.h"
#include "bake/model/SceneryRecipe.h"

namespace bake {
namespace {

/// Every recipe below content/models, a fish or a piece of scenery, becomes Models/<its path>.glb.
void plan(Stage& stage) {
    for (const Source& recipe : stage.sources("models", ".model")) {
        stage.add(recipe.name, {recipe}, [recipe](Job& job) {
            const RecipeLine lines = RecipeLine::read(recipe);
            writeModel(job, recipe.name,
                       SceneryRecipe::describes(lines) ? SceneryRecipe(lines).build() : FishRecipe(lines).build());
        });
    }
}

const Stage::Registration registration(StageOrder::Fish, {"model"}, plan);

}  // namespace
}  // namespace bake
