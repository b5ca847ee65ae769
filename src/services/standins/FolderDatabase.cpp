#include "services/standins/FolderDatabase.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "services/standins/StandInThread.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* table = "UserData/";
constexpr std::size_t longestUserId = 128;
constexpr std::size_t hostNameRoom = 256;

// An id has 1 to 128 characters, none of them a separator. The ban on a leading dot refuses ".."
// and keeps ids apart from the ".part-" files beside them.
bool isPlainName(const std::string& id) {
    if (id.empty() || id.size() > longestUserId || id.front() == '.') return false;
    for (const unsigned char c : id) {
        const bool allowed = std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '@';
        if (!allowed) return false;
    }
    return true;
}

/// This machine's name as a plain file-name part.
std::string hostName() {
    std::array<char, hostNameRoom> name{};
    // One byte less than the array is offered, so the zeroed last byte ends the name even when it
    // is cut short.
    if (gethostname(name.data(), name.size() - 1) != 0) return "host";
    std::string plain;
    for (const unsigned char c : std::string(name.data())) plain += std::isalnum(c) || c == '-' ? char(c) : '_';
    return plain.empty() ? "host" : plain;
}

/// A name for the text on its way in that no other writer uses, even on another machine sharing the folder:
/// machine, process and a count of this process's writes.
fs::path partOf(const fs::path& file) {
    static const std::string host = hostName();
    static std::atomic<unsigned> made{0};
    // Beside the target, because a rename cannot cross file systems. The first write of process 41
    // on "pc" for "bob" goes to ".part-pc-41-0-bob".
    return file.parent_path() / (".part-" + host + "-" + std::to_string(getpid()) + "-" +
                                 std::to_string(made.fetch_add(1)) + "-" + file.filename().string());
}

bool writeWhole(const fs::path& file, const std::string& text) {
    const fs::path part = partOf(file);
    const int out = open(part.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (out < 0) return false;
    std::size_t written = 0;
    while (written < text.size()) {
        // One call may take only part of the text, so the next goes on from there. Zero or an
        // error ends the loop, and the length check below then fails.
        const ssize_t step = ::write(out, text.data() + written, text.size() - written);
        if (step <= 0) break;
        written += static_cast<std::size_t>(step);
    }
    // Synced before the rename, so that the final name is not given to text still on its way to
    // the disk.
    const bool whole = written == text.size() && fsync(out) == 0;
    const bool closed = close(out) == 0;
    std::error_code error;
    if (whole && closed) fs::rename(part, file, error);
    if (!whole || !closed || error) {
        fs::remove(part, error);
        return false;
    }
    return true;
}

}  // namespace

// "UserData/bob" gives the file "bob" in the folder's "UserData"; "UserData/a/b" gives nothing, as
// the slash is no part of a plain name.
std::optional<fs::path> FolderDatabase::fileOf(const std::string& path) const {
    const std::string prefix = table;
    if (folder_.empty() || !path.starts_with(prefix)) return std::nullopt;
    const std::string id = path.substr(prefix.size());
    if (!isPlainName(id)) return std::nullopt;
    return folder_ / "UserData" / id;
}

void FolderDatabase::read(const std::string& path, std::function<void(bool, std::optional<std::string>)> done) {
    StandInThread::instance().post([this, path, done = std::move(done)] {
        const std::optional<fs::path> file = fileOf(path);
        std::error_code error;
        if (!file || !fs::is_directory(folder_, error)) {
            Log::info("云存档: 无法读取");
            done(false, std::nullopt);
            return;
        }
        // No file is a successful read without text, which the caller can tell from a failure by
        // the flag.
        if (!fs::exists(*file, error)) {
            done(true, std::nullopt);
            return;
        }
        std::ifstream in(*file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        // A file that cannot be opened leaves `in` failed but not at its end, so it is reported as
        // a failure and not as empty text.
        if (!in && !in.eof()) {
            done(false, std::nullopt);
            return;
        }
        done(true, text.str());
    });
}

void FolderDatabase::write(const std::string& path, const std::string& text, std::function<void(bool)> done) {
    StandInThread::instance().post([this, path, text, done = std::move(done)] {
        const std::optional<fs::path> file = fileOf(path);
        std::error_code error;
        if (!file || !fs::is_directory(folder_, error)) {
            Log::info("云存档: 无法写入");
            done(false);
            return;
        }
        // Makes only the "UserData" level; one that is already there is no error.
        fs::create_directory(file->parent_path(), error);
        done(!error && writeWhole(*file, text));
    });
}
