/*
 * Registers a stage that adds one job per recipe, which renders it with the shared instrument kit
 * and writes the result as a WAV file.
 */
#include "bake/Stage.h"
#include "bake/sounds/Recipe.h"

namespace bake::sounds {
namespace {

void plan(Stage& stage) {
    const Source kit = stage.file("content/sounds/instruments.kit");
    for (const Source& recipe : stage.sources("sounds", ".sound")) {
        stage.add(recipe.name, {kit, recipe}, [kit, recipe](Job& job) {
            job.write("Sound/" + recipe.name + ".wav", Recipe(kit, recipe).renderWav());
            job.provide(Kind::Sound, recipe.name);
        });
    }
}

const Stage::Registration registration(StageOrder::Sounds, {"sounds"}, plan);

}  // namespace
}  // namespace bake::sounds
