#pragma once

#include <optional>
#include <string_view>

#include "bake/model/Model.h"

namespace bake {

/// The pictures of a fish drawn from its model, all on a clear ground with a heavy ink line round the silhouette.
namespace fishPortraits {

/// Side on, facing right, a little from above: the collection's card, whose outline also serves as a silhouette.
/// `turn`, the yaw and pitch, overrides the usual view.
Bitmap card(const Model& model, std::optional<glm::vec2> turn = {});
/// Turned a little towards the viewer, for lists and the board.
Bitmap icon(const Model& model);
/// The head, close, for the player's avatar; `turn` as the card's.
Bitmap avatar(const Model& model, std::optional<glm::vec2> turn = {});

/// The fish at a phase of one of its clips, seen from above and a little behind (or, `fromAbove`, straight down as the
/// match camera sees it) and always framed alike, so that frames line up in a strip.
Bitmap frame(const Model& model, std::string_view clip, float phase, bool fromAbove = false);

}  // namespace fishPortraits
}  // namespace bake
