/*
 * Plans each stage, runs in parallel the jobs whose inputs, code or outputs changed, and checks at
 * the end that the names they refer to exist. A manifest per stage carries the job records from
 * one bake to the next; a job whose fingerprint matches is skipped and its old record reused.
 * Within a stage the order matters: the manifest is read, then removed, and written again only
 * after the jobs have run and orphaned outputs are gone. Records of all stages gather in
 * finished_, which the reference check needs complete.
 */
#include "bake/Bake.h"

#include <fmt/format.h>
#include <algorithm>
#include <atomic>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <thread>

namespace fs = std::filesystem;

namespace bake {

// The member names become the JSON keys of the manifest. Reading a record that lacks one of them
// throws, so after a rename an old manifest counts as unusable and the stage is baked anew.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Job::Name, kind, name, where)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Job::Record, fingerprint, outputs, provided, required)

namespace {

// Serves to notice changes between bakes. The hash depends on the standard library in use, so
// another one may give other digests, and the jobs then run again.
std::string digest(const std::string& bytes) {
    return fmt::format("{:016x}", std::hash<std::string>{}(bytes));
}

std::string inputFingerprint(const std::string& code, const std::vector<Source>& inputs) {
    std::string all = code;
    // The label goes in beside the content, so renaming an input counts as a change even when its
    // bytes are the same. The order of the inputs counts too.
    for (const Source& input : inputs) all += input.label + digest(input.read());
    return digest(all);
}

const char* kindName(Kind kind) {
    switch (kind) {
        case Kind::Picture: return "picture";
        case Kind::Sound: return "sound";
        case Kind::Model: return "model";
        case Kind::Template: return "template";
        case Kind::TextKey: return "text key";
    }
    return "";
}

// Workers draw the next index from a shared counter, so each index is handled once and a slow job
// holds up only its own worker. Three jobs on eight cores start three threads, and no jobs start
// none. The work must not let an exception out, as that would end the program. Leaving the
// function joins the threads, and they are declared after the counter so that they end before it
// does.
void forEachInParallel(size_t count, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next = 0;
    std::vector<std::jthread> workers;
    // hardware_concurrency may return 0 when the number is unknown, hence the minimum of one.
    while (workers.size() < std::min<size_t>(count, std::max(1u, std::thread::hardware_concurrency()))) {
        workers.emplace_back([&] {
            for (size_t index = next++; index < count; index = next++) work(index);
        });
    }
}

}  // namespace

Bake::Bake(fs::path project, fs::path buildFolder)
    : project_(std::move(project)), buildFolder_(std::move(buildFolder)) {}

Bake::Result Bake::run(const std::vector<const Stage::Registration*>& stages) {
    Result result;
    finished_.clear();
    for (const auto* stage : stages) runStage(*stage, result);
    // A failed job provides nothing, and the dangling references that follow would bury the real mistake.
    if (result.errors.empty()) checkReferences(result);
    // Jobs finish in varying order, so sorting gives the same report each time. It also brings
    // equal lines together, which unique needs.
    std::ranges::sort(result.errors);
    result.errors.erase(std::unique(result.errors.begin(), result.errors.end()), result.errors.end());
    return result;
}

Bake::Result Bake::runOnly(StageOrder order) {
    Result result;
    for (const auto* stage : Stage::registered()) {
        if (stage->order == order) runStage(*stage, result);
    }
    return result;
}

void Bake::runStage(const Stage::Registration& registration, Result& result) {
    Stage stage(project_, buildFolder_);
    try {
        registration.plan(stage);
    } catch (const std::exception& error) {
        result.errors.emplace_back(error.what());
        // Leaves before the manifest is touched, so a stage that can't be planned keeps its
        // outputs and its memory for the next bake.
        return;
    }
    const Records before = loadManifest(registration.order);
    // Jobs overwrite their outputs in place, so a bake that is interrupted must not leave the old records believed.
    fs::remove(manifestFile(registration.order));
    Records after;
    runJobs(stage, codeFingerprint(registration), before, after, result);
    // Has to wait for the jobs, because only their new records tell which files are still made.
    deleteOrphans(before, after);
    saveManifest(registration.order, after);
    for (auto& [name, record] : after) finished_.push_back(std::move(record));
}

// The jobs' work runs outside the lock and only reads the plan and the old records. The lock
// covers the shared result and the new records.
void Bake::runJobs(const Stage& stage, const std::string& code, const Records& before, Records& after, Result& result) {
    std::mutex mutex;
    forEachInParallel(stage.planned().size(), [&](size_t index) {
        const Stage::Planned& planned = stage.planned()[index];
        Job::Record record;
        std::string error;
        bool ran = false;
        try {
            const std::string fingerprint = inputFingerprint(code, planned.inputs);
            const auto known = before.find(planned.name);
            // A matching fingerprint isn't enough: if an output was deleted from the build folder,
            // the job has to run again.
            if (known != before.end() && known->second.fingerprint == fingerprint && outputsExist(known->second)) {
                record = known->second;
            } else {
                ran = true;
                Job job(buildFolder_, record);
                planned.work(job);
                // Set only once the work has succeeded. A failed job is saved with an empty
                // fingerprint, which matches no 16-digit digest, so the next bake tries it again.
                record.fingerprint = fingerprint;
            }
        } catch (const BakeError& failure) {
            error = failure.what();
        } catch (const std::exception& failure) {
            error = planned.name + ": " + failure.what();
        }
        const std::scoped_lock lock(mutex);
        // Adds 1 for a job that was started, failed ones included, and 0 for one that was reused.
        result.jobsRun += ran;
        if (!error.empty()) result.errors.push_back(error);
        after[planned.name] = std::move(record);
    });
}

std::string Bake::codeFingerprint(const Stage::Registration& registration) const {
    // The set sorts the paths, so the digest doesn't depend on the order in which the file system
    // lists them.
    std::set<fs::path> files;
    for (const std::string& name : registration.codeFolders) {
        const fs::path folder = project_ / "tools/bake" / name;
        if (!fs::is_directory(folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file()) files.insert(entry.path());
        }
    }
    std::string all;
    for (const fs::path& file : files) all += digest(readFile(file));
    return digest(all);
}

bool Bake::outputsExist(const Job::Record& record) const {
    return std::ranges::all_of(record.outputs, [&](const auto& path) { return fs::exists(buildFolder_ / path); });
}

void Bake::deleteOrphans(const Records& before, const Records& after) const {
    // Collected over the whole stage, so a file that has passed from one job to another is kept
    // although its former job no longer lists it.
    std::set<std::string> kept;
    for (const auto& [name, record] : after) kept.insert(record.outputs.begin(), record.outputs.end());
    for (const auto& [name, record] : before) {
        for (const std::string& path : record.outputs) {
            if (!kept.contains(path)) fs::remove(buildFolder_ / path);
        }
    }
}

namespace {

/// Folders that the tables already name but whose models, pictures and templates are not made yet. References into
/// them wait until the folder's first entry exists; from then on a folder left here is itself a mistake.
const std::set<std::pair<Kind, std::string>> unmadeFolders{};

// "ui/icons/star" gives "ui/icons", and a name without a slash gives an empty folder.
std::string folderOf(const std::string& name) {
    const size_t slash = name.rfind('/');
    return slash == std::string::npos ? std::string() : name.substr(0, slash);
}

}  // namespace

// All provided names are gathered before any required one is checked, since a record may refer to
// something that a later one provides. Reused records take part as well, so skipped jobs still
// provide their names.
void Bake::checkReferences(Result& result) const {
    std::set<std::pair<Kind, std::string>> provided;
    std::set<std::pair<Kind, std::string>> begun;
    for (const Job::Record& record : finished_) {
        for (const Job::Name& name : record.provided) {
            provided.emplace(name.kind, name.name);
            if (unmadeFolders.contains({name.kind, folderOf(name.name)})) begun.emplace(name.kind, folderOf(name.name));
        }
    }
    for (const auto& [kind, folder] : begun) {
        result.errors.push_back(
            fmt::format("tools/bake/Bake.cpp: the {} folder \"{}\" has entries now; take it off "
                        "the list of unmade folders",
                        kindName(kind), folder));
    }
    for (const Job::Record& record : finished_) {
        for (const Job::Name& name : record.required) {
            if (provided.contains({name.kind, name.name})) continue;
            if (unmadeFolders.contains({name.kind, folderOf(name.name)})) continue;
            result.errors.push_back(
                fmt::format("{}: there is no {} \"{}\"", name.where, kindName(name.kind), name.name));
        }
    }
}

// Each stage has its own file, so running one stage alone leaves the memory of the others as it
// was.
fs::path Bake::manifestFile(StageOrder order) const {
    return buildFolder_ / "bake" / fmt::format("stage{}.json", static_cast<int>(order));
}

Bake::Records Bake::loadManifest(StageOrder order) const {
    try {
        // A missing file throws here as well, which is the case on a first bake and after an
        // interrupted one.
        return nlohmann::json::parse(readFile(manifestFile(order))).get<Records>();
    } catch (const std::exception&) {
        return {};  // No usable memory of the last bake: everything is out of date.
    }
}

void Bake::saveManifest(StageOrder order, const Records& records) const {
    // The records are a map sorted by job name, so the file doesn't depend on which job finished
    // first.
    writeFile(manifestFile(order), nlohmann::json(records).dump());
}

}  // namespace bake
