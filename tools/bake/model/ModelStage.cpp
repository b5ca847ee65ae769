#include "bake/Stage.h"
#include "bake/model/ExtraClips.h"
#include "bake/model/FishRecipe.h"
#include "bake/model/GlbWriter.h"
#include "bake/model/PropRecipe.h"
#include "bake/model/SceneryRecipe.h"

namespace bake {
namespace {

/// Every recipe below content/models, a fish, a prop or a piece of scenery, becomes Models/<its path>.glb.
void plan(Stage& stage) {
    for (const Source& recipe : stage.sources("models", ".model")) {
        stage.add(recipe.name, {recipe}, [recipe](Job& job) {
            const auto [shape, clips] = ExtraClips::split(recipe.read());
            const RecipeLine lines = RecipeLine::parse(shape, recipe.label);
            Model model = SceneryRecipe::describes(lines) ? SceneryRecipe(lines).build()
                          : PropRecipe::describes(lines)  ? PropRecipe(lines).build()
                                                          : FishRecipe(lines).build();
            ExtraClips(RecipeLine::parse(clips, recipe.label)).addTo(model);
            writeModel(job, recipe.name, model);
        });
    }
}

const Stage::Registration registration(StageOrder::Fish, {"model"}, plan);

}  // namespace
}  // namespace bake
