#pragma once

#include <string>
#include <utility>

#include "bake/model/Model.h"
#include "bake/model/RecipeLine.h"

namespace bake {

/// `clip` lines add clips to a model of any kind, made from one it has already:
///
///     clip Wrestle from=Bite seconds=0.5 action=12 shake=14
///     clip Turn from=Idle seconds=0.5 bend=40
///
/// `action` is the `finishAction` raised at the end; an eat ("Attack") or bite ("Wrestle") clip must raise 11, 12 or
/// 13, or the creature never bites again. `shake` swings the root to and fro three times, `bend` curls the tail joints
/// to one side and back. A copy of a one-shot clip plays once; `loops=true` makes it loop.
class ExtraClips {
public:
    /// The recipe's text without its `clip` lines, and those lines alone; both keep their line numbers.
    static std::pair<std::string, std::string> split(std::string_view text);

    explicit ExtraClips(const RecipeLine& clips);

    void addTo(Model& model) const;

private:
    Clip made(const RecipeLine& line, const Model& model) const;

    const RecipeLine& clips_;
};

}  // namespace bake
