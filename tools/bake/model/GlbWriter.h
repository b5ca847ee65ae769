#pragma once

#include <string>

#include "bake/Job.h"
#include "bake/model/Model.h"

namespace bake {

/// The model as a binary glTF file. Primitives without triangles are left out.
std::string encodeGlb(const Model& model);

/// Writes Models/<name>.glb and offers the name to other content.
void writeModel(Job& job, const std::string& name, const Model& model);

}  // namespace bake
