/*
 * Carries out what a running job asks for: files go to disk below the build folder, while output
 * paths and offered or needed names go into the caller's record.
 */
#include "bake/Job.h"

#include "bake/Source.h"

namespace bake {

void Job::write(const std::string& path, std::string_view bytes) {
    output("resources/" + path, bytes);
}

void Job::generate(const std::string& path, std::string_view bytes) {
    output("generated/" + path, bytes);
}

void Job::provide(Kind kind, std::string name) {
    record_.provided.push_back({kind, std::move(name), {}});
}

void Job::require(Kind kind, std::string name, const Where& where) {
    record_.required.push_back({kind, std::move(name), where.text()});
}

void Job::output(const std::string& path, std::string_view bytes) {
    writeFile(buildFolder_ / path, bytes);
    // Reached only once the file is written, because writeFile throws on failure.
    record_.outputs.push_back(path);
}

}  // namespace bake
