#pragma once

#include <stdexcept>
#include <string>

namespace bake {

/// A place in the content, as an author would look it up. Line 0 means the whole file.
struct Where {
    std::string file;
    int line = 0;

    std::string text() const { return line > 0 ? file + ":" + std::to_string(line) : file; }
};

/// A mistake in the content. It ends the job that threw it; the other jobs still run, so one bake reports them all.
class BakeError : public std::runtime_error {
public:
    BakeError(const Where& where, const std::string& reason) : std::runtime_error(where.text() + ": " + reason) {}
};

}  // namespace bake
