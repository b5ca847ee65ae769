#pragma once

#include "bake/model/Model.h"

namespace bake {

/// The pictures of a fish drawn from its model, all on a clear ground with a heavy ink line round the silhouette.
namespace fishPortraits {

/// Side on, facing right, a little from above: the collection's card, whose outline also serves as a silhouette.
Bitmap card(const Model& model);
/// Turned a little towards the viewer, for lists and the board.
Bitmap icon(const Model& model);
/// The head, close, for the player's avatar.
Bitmap avatar(const Model& model);

}  // namespace fishPortraits
}  // namespace bake
