#include <fmt/format.h>

#include <map>
#include <nlohmann/json.hpp>

#include "bake/Stage.h"
#include "bake/model/FishPortraits.h"
#include "bake/model/GlbWriter.h"
#include "bake/model/RoleRecipe.h"
#include "bake/model/SceneryRecipe.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

/// The table that says which avatars show which look, beyond each fish's own one.
const fs::path avatarTable = "content/tables/DAvatar.json";

using AvatarsByLook = std::map<std::string, std::vector<int>>;

AvatarsByLook avatarsByLook(const Source& table) {
    AvatarsByLook avatars;
    if (!fs::exists(table.file)) return avatars;
    try {
        const nlohmann::json rows = nlohmann::json::parse(table.read()).at("dataArray");
        for (const auto& row : rows) {
            const std::string look = row.value("forFishSkin", "0");
            if (look != "0") avatars[look].push_back(row.value("avatarId", 0));
        }
    } catch (const nlohmann::json::exception& error) {
        throw BakeError(table.at(0), error.what());  // the table stage says more
    }
    return avatars;
}

void writePicture(Job& job, const std::string& name, const Bitmap& picture) {
    job.generate("pictures/" + name + ".png", picture.png());
}

/// A fish with skins becomes one model for each, `<name>_<skin>`; in the Fish folder each look also gets its card,
/// icon and avatars, and skin 1 the fish's own avatar, HeadInfo/<fish id>.
void bakeLooks(Job& job, const Source& recipe, const RecipeLine& lines, const std::vector<int>& skins,
               const AvatarsByLook& avatars) {
    const bool isFish = recipe.name.starts_with("Fish/");
    const std::string fish = fs::path(recipe.name).filename().string();
    for (const int skin : skins) {
        const std::string look = fmt::format("{}_{}", fish, skin);
        const Model model = RoleRecipe(lines, skin).build();
        writeModel(job, fmt::format("{}_{}", recipe.name, skin), model);
        if (!isFish) continue;
        writePicture(job, "FishCards/Card_" + look, fishPortraits::card(model));
        writePicture(job, "FishIcons/Fish_" + look, fishPortraits::icon(model));
        std::vector<std::string> heads;
        if (skin == 1) heads.push_back(fish);
        if (const auto found = avatars.find(look); found != avatars.end()) {
            for (const int id : found->second) heads.push_back(std::to_string(id));
        }
        if (heads.empty()) continue;
        const Bitmap head = fishPortraits::avatar(model);
        for (const std::string& id : heads) writePicture(job, "HeadInfo/" + id, head);
    }
}

/// Every recipe below content/models, a fish or a piece of scenery, becomes Models/<its path>.glb.
void plan(Stage& stage) {
    const Source avatarSource = stage.file(avatarTable);
    const auto avatars = std::make_shared<AvatarsByLook>(avatarsByLook(avatarSource));
    for (const Source& recipe : stage.sources("models", ".model")) {
        std::vector<Source> inputs{recipe};
        if (recipe.name.starts_with("Fish/") && fs::exists(avatarSource.file)) inputs.push_back(avatarSource);
        stage.add(recipe.name, inputs, [recipe, avatars](Job& job) {
            const RecipeLine lines = RecipeLine::read(recipe);
            if (SceneryRecipe::describes(lines)) return writeModel(job, recipe.name, SceneryRecipe(lines).build());
            const std::vector<int> skins = RoleRecipe::skins(lines);
            if (skins.empty()) return writeModel(job, recipe.name, RoleRecipe(lines).build());
            bakeLooks(job, recipe, lines, skins, *avatars);
        });
    }
}

const Stage::Registration registration(StageOrder::Fish, {"model"}, plan);

}  // namespace
}  // namespace bake
