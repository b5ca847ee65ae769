#include "bake/Stage.h"

namespace bake {
namespace {

void copy(Stage& stage, const Source& source, const std::string& resource) {
    stage.add(resource, {source}, [=](Job& job) { job.write(resource, source.read()); });
}

/// What the game reads as it was written.
void plan(Stage& stage) {
    copy(stage, stage.file("config/gulpmaw.json"), "gulpmaw.json");
    for (const Source& shader : stage.sources("shaders", ".glsl"))
        copy(stage, shader, "Shaders/" + shader.name + ".glsl");
}

const Stage::Registration registration(StageOrder::Copies, {}, plan);

}  // namespace
}  // namespace bake
