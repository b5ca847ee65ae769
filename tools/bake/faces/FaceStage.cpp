/*
 * Turns each recipe below faces/ into one generated picture sheet with a portrait per number. A
 * job parses the recipe line by line, then builds the portraits by drawing choices from a random
 * generator, and writes the sheet below generated/pictures for a later stage. Parsing happens
 * inside the job, so a mistake in one recipe ends that job and not the planning.
 */
#include <fmt/format.h>

#include <iterator>
#include <random>
#include <sstream>

#include "bake/Stage.h"

namespace bake::faces {
namespace {

using Choices = std::vector<std::string>;

/// A numbered set of portraits, each put together from randomly chosen layers and colours.
struct Recipe {
    std::string folder;
    int first = 0;
    // Below `first`, so a recipe without a portraits line fails the range check in readRecipe.
    int last = -1;
    std::vector<std::pair<std::string, Choices>> fills;
    std::vector<Choices> layers;
};

Choices readChoices(std::istream& words, const Where& where) {
    Choices choices{std::istream_iterator<std::string>(words), {}};
    if (choices.empty()) throw BakeError(where, "nothing to choose from");
    return choices;
}

Recipe readRecipe(const Source& source) {
    Recipe recipe;
    std::istringstream lines(source.read());
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        const Where where = source.at(++number);
        std::istringstream words(line);
        std::string keyword, word;
        if (!(words >> keyword) || keyword.starts_with('#')) continue;
        if (keyword == "layer") {
            recipe.layers.push_back(readChoices(words, where));
        } else if (keyword == "fill" && words >> word) {
            // A `fill` without a word falls through to the error below; one with a word but no
            // choices fails in readChoices.
            recipe.fills.emplace_back(word, readChoices(words, where));
        } else if (keyword != "portraits" || !(words >> recipe.folder >> recipe.first >> recipe.last)) {
            throw BakeError(where, "expected portraits FOLDER FIRST LAST, fill WORD CHOICES or layer CHOICES");
        }
    }
    if (recipe.last < recipe.first) throw BakeError(source.at(0), "no portraits are asked for");
    return recipe;
}

std::string portrait(const Recipe& recipe, int id) {
    // Seeding with the number gives a portrait the same face in each bake. Draws are taken in
    // order, fills first and then layers, so adding or moving a line changes the choices drawn
    // after it.
    std::mt19937 random(id);
    // readChoices lets no empty list through, so the remainder is never taken by zero.
    const auto choose = [&](const Choices& choices) { return choices[random() % choices.size()]; };
    std::string swap, layers;
    for (const auto& [word, choices] : recipe.fills) swap += fmt::format("{}:{} ", word, choose(choices));
    for (const Choices& choices : recipe.layers)
        layers += fmt::format(R"(<use href="picture:{}/{}" swap="{}"/>)", recipe.folder, choose(choices), swap);
    return fmt::format("<picture name=\"{}\">{}</picture>\n", id, layers);
}

void writeSheet(Job& job, const Source& source) {
    const Recipe recipe = readRecipe(source);
    // A match shows nine of the portraits, so a page each keeps the others out of memory.
    std::string sheet = "<pictures width=\"160\" height=\"160\" data-page=\"own\">\n";
    for (int id = recipe.first; id <= recipe.last; ++id) sheet += portrait(recipe, id);
    job.generate(fmt::format("pictures/{}/{}.xml", recipe.folder, source.name), sheet + "</pictures>\n");
}

void plan(Stage& stage) {
    // The source is captured by value because the job runs after this loop has moved on.
    for (const Source& source : stage.sources("faces", ".txt"))
        stage.add(source.name, {source}, [source](Job& job) { writeSheet(job, source); });
}

const Stage::Registration registration(StageOrder::Faces, {"faces"}, plan);

}  // namespace
}  // namespace bake::faces
