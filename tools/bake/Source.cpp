/*
 * Reads and writes whole files as raw bytes, turning a failed open or write into a BakeError that
 * names the file.
 */
#include "bake/Source.h"

#include <fstream>
#include <sstream>

namespace bake {

std::string Source::read() const {
    return readFile(file);
}

std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw BakeError({file.string()}, "cannot be read");
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a disk that fills up at the last moment still shows in the
    // check below.
    out.close();
    if (!out) throw BakeError({file.string()}, "cannot be written");
}

}  // namespace bake
