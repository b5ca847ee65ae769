/*
 * Plans the baking of model recipes and carries it out. Planning adds one job for each recipe and,
 * if there are fish, one more that builds them all for the shared tables. A recipe's job splits
 * off its further clips, finds out whether the rest describes scenery, a prop or a creature, and
 * writes the model. A creature with skins is built once per skin, and those in the Fish folder
 * also get their role template and pictures.
 */
#include <fmt/format.h>

#include <charconv>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>

#include "bake/Stage.h"
#include "bake/model/ExtraClips.h"
#include "bake/model/FishPortraits.h"
#include "bake/model/FishTables.h"
#include "bake/model/GlbWriter.h"
#include "bake/model/PropRecipe.h"
#include "bake/model/RoleRecipe.h"
#include "bake/model/RoleTemplate.h"
#include "bake/model/SceneryRecipe.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

/// The table that says which avatars show which look, beyond each fish's own one.
const fs::path avatarTable = "content/tables/DAvatar.json";
/// The table of adornments, each of which needs a seat on every fish.
const fs::path adornTable = "content/tables/DAdorn.json";

// A missing dataArray throws a JSON exception just as broken text does, so both end as a BakeError
// at the table.
nlohmann::json rowsOf(const Source& table) {
    try {
        return nlohmann::json::parse(table.read()).at("dataArray");
    } catch (const nlohmann::json::exception& error) {
        throw BakeError(table.at(0), error.what());  // the table stage says more
    }
}

using AvatarsByLook = std::map<std::string, std::vector<int>>;

// The keys must be spelt like the look names in bakeLooks, fish and skin joined by an underscore,
// as in 12_2. Without the table the map is empty, and fish get only their own avatars.
AvatarsByLook avatarsByLook(const Source& table) {
    AvatarsByLook avatars;
    if (!fs::exists(table.file)) return avatars;
    for (const auto& row : rowsOf(table)) {
        // A row without the field counts as "0", which ties the avatar to no look.
        const std::string look = row.value("forFishSkin", "0");
        if (look != "0") avatars[look].push_back(row.value("avatarId", 0));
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
        // The same recipe object gives the model, its pictured form and the card's turn, so all
        // the pictures show this skin.
        const RoleRecipe fishRecipe(lines, skin);
        const Model model = fishRecipe.build();
        writeModel(job, fmt::format("{}_{}", recipe.name, skin), model);
        if (!isFish) continue;
        // The fish's file name has to begin with its number here, or stoi throws.
        job.write("Templates/Roles/" + look + ".xml", roleTemplate(look, std::stoi(fish), model));
        job.provide(Kind::Template, "Roles/" + look);
        const Model pictured = fishRecipe.pictured(model);
        writePicture(job, "FishCards/Card_" + look, fishPortraits::card(pictured, fishRecipe.cardTurn()));
        writePicture(job, "FishIcons/Fish_" + look, fishPortraits::icon(pictured));
        // Several avatars can show one look. For fish 12, skin 1, with a row that gives avatar 305
        // to 12_1, the list is 12 and 305, and both files get the same picture.
        std::vector<std::string> heads;
        if (skin == 1) heads.push_back(fish);
        if (const auto found = avatars.find(look); found != avatars.end()) {
            for (const int id : found->second) heads.push_back(std::to_string(id));
        }
        // Saves drawing an avatar that nothing would use.
        if (heads.empty()) continue;
        const Bitmap head = fishPortraits::avatar(pictured, fishRecipe.cardTurn());
        for (const std::string& id : heads) writePicture(job, "HeadInfo/" + id, head);
    }
}

/// A boss that fights as a role gets its role object and, for the ranking, its avatar.
void bakeBossRole(Job& job, const BossRole& boss, const std::string& modelPath, const RoleRecipe& creature,
                  const Model& model) {
    job.write("Templates/Roles/Role_" + boss.name + ".xml", bossRoleTemplate(boss, modelPath, model));
    job.provide(Kind::Template, "Roles/Role_" + boss.name);
    const Model pictured = creature.pictured(model);
    writePicture(job, "HeadInfo/" + std::to_string(boss.roleId), fishPortraits::avatar(pictured, creature.cardTurn()));
}

/// The fish are the recipes in the Fish folder named by their id.
std::optional<int> fishId(const Source& recipe) {
    const std::string name = fs::path(recipe.name).filename().string();
    int id = 0;
    // The whole name has to be a number: Fish/12 gives 12, but in Fish/12b the reading stops
    // before the b and there is no id. A number too large for an int gives none either.
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), id);
    if (!recipe.name.starts_with("Fish/") || error != std::errc() || end != name.data() + name.size()) return {};
    return id;
}

void bakeFishTables(Job& job, const std::vector<Source>& recipes, const Source& adorn) {
    std::vector<fishTables::Fish> fish;
    for (const Source& recipe : recipes) {
        const RecipeLine lines = RecipeLine::read(recipe);
        const std::vector<int> skins = RoleRecipe::skins(lines);
        // Only the first listed skin stands for the fish in the tables. The id can be taken
        // unchecked because plan passes on only recipes that have one.
        fish.push_back({*fishId(recipe), RoleRecipe(lines, skins.empty() ? 0 : skins.front()).build()});
    }
    // Groups the adornments' toDataId values by type; without the table the fish tables are still
    // written, with no adornments.
    std::map<int, std::vector<int>> adornments;
    if (fs::exists(adorn.file)) {
        for (const auto& row : rowsOf(adorn)) adornments[row.value("type", 0)].push_back(row.value("toDataId", 0));
    }
    fishTables::write(job, fish, adornments);
}

/// Every recipe below content/models, a fish, a prop or a piece of scenery, becomes Models/<its path>.glb.
void plan(Stage& stage) {
    std::vector<Source> fish;
    for (const Source& recipe : stage.sources("models", ".model")) {
        if (fishId(recipe)) fish.push_back(recipe);
    }
    // The tables need every fish at once, so all their recipes are inputs of this one job.
    if (!fish.empty()) {
        const Source adorn = stage.file(adornTable);
        std::vector<Source> inputs = fish;
        // The table is optional, and is named as an input only if it is there.
        if (fs::exists(adorn.file)) inputs.push_back(adorn);
        // The job holds its own copies, as the locals of plan are gone once it returns.
        stage.add("Fish tables", inputs, [fish, adorn](Job& job) { bakeFishTables(job, fish, adorn); });
    }

    const Source avatarSource = stage.file(avatarTable);
    // Read once while planning and shared by the jobs, so a broken avatar table already fails here
    // and not in a single fish's job.
    const auto avatars = std::make_shared<AvatarsByLook>(avatarsByLook(avatarSource));
    for (const Source& recipe : stage.sources("models", ".model")) {
        std::vector<Source> inputs{recipe};
        if (recipe.name.starts_with("Fish/") && fs::exists(avatarSource.file)) inputs.push_back(avatarSource);
        stage.add(recipe.name, inputs, [recipe, avatars](Job& job) {
            // The clips are parsed apart from the shape, so the recipes that build the shape never
            // see them. Both halves keep the recipe's label.
            const auto [shape, clipText] = ExtraClips::split(recipe.read());
            const RecipeLine lines = RecipeLine::parse(shape, recipe.label);
            const RecipeLine clips = RecipeLine::parse(clipText, recipe.label);
            // Clips are added between building and writing, since they change the model that is
            // written.
            const auto finish = [&](Model model) {
                ExtraClips(clips).addTo(model);
                writeModel(job, recipe.name, model);
            };
            // The order decides: scenery is asked first, then props, and whatever neither claims
            // is read as a creature.
            if (SceneryRecipe::describes(lines)) return finish(SceneryRecipe(lines).build());
            if (PropRecipe::describes(lines)) return finish(PropRecipe(lines).build());
            const std::vector<int> skins = RoleRecipe::skins(lines);
            // Creatures outside the Fish folder may do without skins, but a numbered fish may not,
            // because its files are named by fish and skin.
            if (skins.empty() && fishId(recipe)) lines.fail("a fish of the game lists its skins, from `skin 1`");
            if (skins.empty()) {
                const RoleRecipe creature(lines);
                Model model = creature.build();
                ExtraClips(clips).addTo(model);
                writeModel(job, recipe.name, model);
                // The role is made from the model with its further clips already in it.
                if (const auto boss = bossRoleOf(recipe.name)) bakeBossRole(job, *boss, recipe.name, creature, model);
                return;
            }
            // bakeLooks builds each skin's model itself and has no place for such clips, so they
            // are refused rather than silently dropped.
            if (!clips.children().empty()) clips.children().front().fail("a fish with skins takes no further clips");
            bakeLooks(job, recipe, lines, skins, *avatars);
        });
    }
}

// The only way to plan from outside, as the function is local to this file; constructing this
// object at program start hands it over.
const Stage::Registration registration(StageOrder::Fish, {"model"}, plan);

}  // namespace
}  // namespace bake
