#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "bake/BakeError.h"

namespace bake {

/// What content can refer to by name.
enum class Kind { Picture, Sound, Model, Template, TextKey };

/// One unit of work while it runs: it writes its files through here and says which names it offers and needs.
/// All of that is remembered, so a job that is skipped as up to date still takes part in the reference check.
class Job {
public:
    struct Name {
        Kind kind;
        std::string name;
        std::string where;
    };

    struct Record {
        std::string fingerprint;
        /// Relative to the build folder.
        std::vector<std::string> outputs;
        std::vector<Name> provided;
        std::vector<Name> required;
    };

    Job(std::filesystem::path buildFolder, Record& record) : buildFolder_(std::move(buildFolder)), record_(record) {}

    /// Writes a file the game loads: `path` is below build/resources/.
    void write(const std::string& path, std::string_view bytes);

    /// Writes an input for a later stage: `path` is below build/generated/, which mirrors content/.
    void generate(const std::string& path, std::string_view bytes);

    void provide(Kind kind, std::string name);

    /// Fails the bake at its end unless some job provides the name.
    void require(Kind kind, std::string name, const Where& where);

private:
    void output(const std::string& path, std::string_view bytes);

    std::filesystem::path buildFolder_;
    Record& record_;
};

}  // namespace bake
