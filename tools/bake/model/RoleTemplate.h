#pragma once

#include <string>

#include "bake/model/Model.h"

namespace bake {

/// The object that a fighting fish wears in a match, "Roles/<look>": the look's model with its animator and clip-event
/// relay, a node at each joint's rest place (the seats adornments and harpoons hang on, the mouth), a tail trail, and
/// the fish model view that ties them together. The effect set joins it when it is made.
std::string roleTemplate(const std::string& look, int fishId, const Model& model);

}  // namespace bake
