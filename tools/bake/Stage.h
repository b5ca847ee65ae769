#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "bake/Job.h"
#include "bake/Source.h"

namespace bake {

/// Stages run in this order; each sees what the earlier ones generated.
enum class StageOrder { Fish, Props, Scenery, Faces, Sounds, Texts, Pictures, Tables, Templates, Copies, Desktop };

/// One kind of content being planned: the stage lists its sources and adds a job for each piece of work.
/// Jobs run side by side, and only when their inputs or the stage's own code changed.
class Stage {
public:
    struct Planned {
        std::string name;
        std::vector<Source> inputs;
        std::function<void(Job&)> work;
    };

    /// A stage announces itself with a static one of these in its own file.
    struct Registration {
        /// `codeFolders` are the folders below tools/bake/ whose code decides what the stage writes.
        Registration(StageOrder order, std::vector<std::string> codeFolders, void (*plan)(Stage&));

        StageOrder order;
        std::vector<std::string> codeFolders;
        void (*plan)(Stage&);
    };

    static std::vector<const Registration*> registered();

    Stage(std::filesystem::path project, std::filesystem::path buildFolder);

    /// The files with this extension below content/<folder> and build/generated/<folder>, sorted by name.
    std::vector<Source> sources(const std::string& folder, const std::string& extension) const;

    /// One file by its path below the project, or by an absolute path.
    Source file(const std::filesystem::path& path) const;

    /// `name` must be unique within the stage. `work` may run on any thread.
    void add(std::string name, std::vector<Source> inputs, std::function<void(Job&)> work);

    const std::vector<Planned>& planned() const { return planned_; }

private:
    std::filesystem::path project_;
    std::filesystem::path buildFolder_;
    std::vector<Planned> planned_;
};

}  // namespace bake
