#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "bake/Stage.h"

namespace bake {

/// One run over a project's content. It redoes only what changed, deletes what no source makes any more, and gives
/// the same bytes every time.
class Bake {
public:
    struct Result {
        int jobsRun = 0;
        /// One line each, starting with the file and line at fault.
        std::vector<std::string> errors;
    };

    Bake(std::filesystem::path project, std::filesystem::path buildFolder);

    Result run(const std::vector<const Stage::Registration*>& stages = Stage::registered());

    /// Runs one registered stage alone, without the reference check.
    Result runOnly(StageOrder order);

private:
    using Records = std::map<std::string, Job::Record>;

    void runStage(const Stage::Registration& registration, Result& result);
    void runJobs(const Stage& stage, const std::string& code, const Records& before, Records& after, Result& result);
    std::string codeFingerprint(const Stage::Registration& registration) const;
    bool outputsExist(const Job::Record& record) const;
    void deleteOrphans(const Records& before, const Records& after) const;
    void checkReferences(Result& result) const;

    std::filesystem::path manifestFile(StageOrder order) const;
    Records loadManifest(StageOrder order) const;
    void saveManifest(StageOrder order, const Records& records) const;

    std::filesystem::path project_;
    std::filesystem::path buildFolder_;
    std::vector<Job::Record> finished_;
};

}  // namespace bake
