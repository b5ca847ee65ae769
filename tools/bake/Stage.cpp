/*
 * Keeps the list of stages that register themselves through static objects, and backs the Stage a
 * plan function uses to find its sources and queue its jobs; no job runs here.
 */
#include "bake/Stage.h"

#include <algorithm>

namespace fs = std::filesystem;

namespace bake {
namespace {

// A local static is built on first use, so a registration in another file can't reach the list
// before it exists, whatever order the statics start in.
std::vector<const Stage::Registration*>& registrations() {
    static std::vector<const Stage::Registration*> all;
    return all;
}

}  // namespace

Stage::Registration::Registration(StageOrder order, std::vector<std::string> codeFolders, void (*plan)(Stage&))
    : order(order), codeFolders(std::move(codeFolders)), plan(plan) {
    registrations().push_back(this);
}

std::vector<const Stage::Registration*> Stage::registered() {
    auto all = registrations();
    std::ranges::sort(all, {}, &Registration::order);
    return all;
}

Stage::Stage(fs::path project, fs::path buildFolder)
    : project_(std::move(project)), buildFolder_(std::move(buildFolder)) {}

std::vector<Source> Stage::sources(const std::string& folder, const std::string& extension) const {
    std::vector<Source> found;
    for (const fs::path& root : {project_ / "content", buildFolder_ / "generated"}) {
        if (!fs::is_directory(root / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            if (!entry.is_regular_file() || entry.path().extension() != extension) continue;
            // For content/shaders/a/b.glsl in the folder "shaders" the name is "a/b" and the last
            // field "content/shaders/a/b.glsl".
            found.push_back({entry.path(), entry.path().lexically_relative(root / folder).replace_extension().string(),
                             entry.path().lexically_relative(root.parent_path()).string()});
        }
    }
    // Directory order is unspecified, so sorting keeps bakes alike; being stable, it leaves a
    // content file before a generated one of the same name.
    std::ranges::stable_sort(found, {}, &Source::name);
    return found;
}

Source Stage::file(const fs::path& path) const {
    // An absolute path replaces the project folder when the two are joined.
    return {project_ / path, path.stem().string(), path.string()};
}

void Stage::add(std::string name, std::vector<Source> inputs, std::function<void(Job&)> work) {
    planned_.push_back({std::move(name), std::move(inputs), std::move(work)});
}

}  // namespace bake
