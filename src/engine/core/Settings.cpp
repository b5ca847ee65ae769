/*
 * Keeps the player's settings in memory and saves them to an SQLite file in a profile folder that
 * one process at a time may hold. Opening locks the folder, checks the database and loads every
 * row, setting a damaged file aside and starting afresh. Getters and setters touch only the memory
 * copy; setters also mark keys as changed, and flush writes the marked keys in one transaction.
 * Nothing reaches the disk until flush or close is called.
 */
#include "engine/core/Settings.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>
#include <array>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <variant>

#include "engine/core/Fault.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace fs = std::filesystem;

namespace {

using Value = std::variant<int, std::string>;
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

struct Store {
    std::map<std::string, Value> values;
    // Keys that differ from the disk, removed ones included.
    std::set<std::string> changed;
    fs::path profile;
    sqlite3* database = nullptr;
    int lockFile = -1;
};

Store& store() {
    static Store* const instance = new Store;
    return *instance;
}

// Not a std::exception, so guarded would not catch it: open turns it into a Fault, and flush into
// false.
struct DatabaseError {
    int code;
    std::string message;
};

void expect(int result, int wanted = SQLITE_OK) {
    // The low byte is the primary code: an extended one such as 779 becomes 11, SQLITE_CORRUPT,
    // which loadOrStartOver can compare.
    if (result != wanted) throw DatabaseError{result & 0xff, sqlite3_errmsg(store().database)};
}

void execute(const char* sql) {
    expect(sqlite3_exec(store().database, sql, nullptr, nullptr, nullptr));
}

Statement prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    expect(sqlite3_prepare_v2(store().database, sql, -1, &statement, nullptr));
    // The owner finalises the statement even when a later step throws, which closing the database
    // depends on.
    return {statement, sqlite3_finalize};
}

std::string columnText(const Statement& row, int column) {
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), column));
    // The explicit length keeps text that contains zero bytes whole; NULL reads as an empty
    // string.
    return bytes ? std::string(bytes, sqlite3_column_bytes(row.get(), column)) : std::string();
}

void bindText(const Statement& statement, int index, const std::string& text) {
    // SQLITE_STATIC means SQLite makes no copy, so the text must outlive the statement's step.
    expect(sqlite3_bind_text64(statement.get(), index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
}

void lockProfile(const fs::path& profile) {
    std::error_code error;
    fs::create_directories(profile, error);
    if (error) fail("cannot make the profile folder {}: {}", profile.string(), error.message());
    const int file = ::open((profile / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (file < 0) fail("cannot write to the profile {}: {}", profile.string(), std::strerror(errno));
    // The system drops this lock when the process ends, however it ends, so a crash leaves no
    // stale one. A held lock fails at once instead of waiting.
    if (flock(file, LOCK_EX | LOCK_NB) != 0) {
        ::close(file);
        fail("the profile {} is in use by another copy of the game", profile.string());
    }
    store().lockFile = file;
}

/// The integrity check answers over several lines, and a report is one.
std::string oneLine(const std::string& text) {
    std::string line;
    for (const std::string& part : split(text, '\n')) {
        if (part.empty()) continue;
        if (!line.empty()) line += "; ";
        line += part;
    }
    return line;
}

/// A write-ahead log left by a crash would otherwise stand in for a main file that is no database at all, and the
/// next checkpoint would write over what was there.
void requireDatabaseHeader(const fs::path& file) {
    // The length is given because the header's sixteenth byte is a zero, which a plain conversion
    // would cut off.
    constexpr std::string_view header{"SQLite format 3\0", 16};
    std::error_code missing;
    // A missing or empty file is fine: SQLite starts a new database there.
    if (fs::file_size(file, missing) == 0 || missing) return;
    std::string start(header.size(), '\0');
    std::ifstream(file, std::ios::binary).read(start.data(), static_cast<std::streamsize>(start.size()));
    if (start != header) throw DatabaseError{SQLITE_NOTADB, "file is not a database"};
}

void load(const fs::path& file) {
    requireDatabaseHeader(file);
    // SQLite usually hands back a connection even when opening fails, so it goes straight into the
    // store, where the error text is read and it later gets closed.
    expect(sqlite3_open(file.c_str(), &store().database));
    sqlite3_busy_timeout(store().database, 200);
    const Statement check = prepare("PRAGMA quick_check(1)");
    expect(sqlite3_step(check.get()), SQLITE_ROW);
    if (columnText(check, 0) != "ok") throw DatabaseError{SQLITE_CORRUPT, oneLine(columnText(check, 0))};
    // Ends the check's read, since the journal mode cannot change while a statement is still
    // reading.
    sqlite3_reset(check.get());
    execute(
        "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; PRAGMA wal_autocheckpoint=200;"
        "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value)");

    // The value column has no declared type, so numbers and text come back as they were stored.
    const Statement rows = prepare("SELECT key, value FROM settings");
    int step = 0;
    while ((step = sqlite3_step(rows.get())) == SQLITE_ROW) {
        const bool isInt = sqlite3_column_type(rows.get(), 1) == SQLITE_INTEGER;
        store().values[columnText(rows, 0)] = isInt ? Value(sqlite3_column_int(rows.get(), 1)) : columnText(rows, 1);
    }
    // The loop also ends on an error; only SQLITE_DONE means that every row was read.
    expect(step, SQLITE_DONE);
}

constexpr std::array<const char*, 3> fileSuffixes{"", "-wal", "-shm"};

/// Which of the database's files were there before this run opened it.
std::array<bool, fileSuffixes.size()> filesThere(const fs::path& file) {
    std::array<bool, fileSuffixes.size()> there{};
    for (size_t index = 0; index < fileSuffixes.size(); ++index)
        there[index] = fs::exists(file.string() + fileSuffixes[index]);
    return there;
}

/// Only what was there is set aside: the log and index that opening the damaged file made belong to nobody.
void setAside(const fs::path& file, const std::string& reason, const std::array<bool, fileSuffixes.size()>& there) {
    // Closing would otherwise copy the log into the damaged file, which is to be kept as found.
    // There is no connection yet if the header check failed.
    if (store().database) sqlite3_db_config(store().database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_close(std::exchange(store().database, nullptr));
    // Rows read before the damage showed must not mix with the fresh start.
    store().values.clear();
    std::string aside = file.string() + ".damaged";
    // Earlier copies are never overwritten: the names run .damaged, .damaged2, .damaged3.
    for (int copy = 2; fs::exists(aside); ++copy) aside = fmt::format("{}.damaged{}", file.string(), copy);
    for (size_t index = 0; index < fileSuffixes.size(); ++index) {
        const std::string name = file.string() + fileSuffixes[index];
        if (there[index]) {
            // The suffix stays last, as in settings.db.damaged-wal, because SQLite finds a log by
            // its database's name.
            fs::rename(name, aside + fileSuffixes[index]);
        } else {
            fs::remove(name);
        }
    }
    Log::report("{} is damaged ({}); it was kept as {}", file.string(), reason, aside);
}

void loadOrStartOver(const fs::path& file) {
    // Must come before load, which creates the log and index itself.
    const auto there = filesThere(file);
    try {
        load(file);
    } catch (const DatabaseError& error) {
        // A full disk or a missing right says nothing against the file itself.
        if (error.code != SQLITE_CORRUPT && error.code != SQLITE_NOTADB && error.code != SQLITE_ERROR) throw;
        setAside(file, error.message, there);
        // A second failure is not caught here and reaches open.
        load(file);
    }
}

void writeKey(const std::string& key) {
    const auto entry = store().values.find(key);
    // A changed key with no value was removed, so its row is deleted.
    const bool kept = entry != store().values.end();
    const Statement statement =
        prepare(kept ? "INSERT OR REPLACE INTO settings VALUES(?, ?)" : "DELETE FROM settings WHERE key = ?");
    bindText(statement, 1, key);
    if (kept && std::holds_alternative<int>(entry->second)) {
        expect(sqlite3_bind_int(statement.get(), 2, std::get<int>(entry->second)));
    } else if (kept) {
        bindText(statement, 2, std::get<std::string>(entry->second));
    }
    expect(sqlite3_step(statement.get()), SQLITE_DONE);
}

template <class T>
T get(const std::string& key, const T& fallback) {
    const auto entry = store().values.find(key);
    // A value of the other type counts as absent: getInt on a stored "5" gives the fallback.
    const T* value = entry == store().values.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

void set(const std::string& key, Value value) {
    const auto entry = store().values.find(key);
    // Setting the same value again causes no write. The comparison includes the type, so 5 and "5"
    // differ.
    if (entry != store().values.end() && entry->second == value) return;
    store().values[key] = std::move(value);
    store().changed.insert(key);
}

}  // namespace

void Settings::open(const fs::path& profile) {
    // Saves and releases the previous profile; anything set while no database was open is dropped.
    close();
    lockProfile(profile);
    try {
        loadOrStartOver(profile / "settings.db");
    } catch (const DatabaseError& error) {
        // Gives up the lock too, so that a later open can try again.
        close();
        fail("cannot open {}: {}", (profile / "settings.db").string(), error.message);
    }
    store().profile = profile;
}

void Settings::close() {
    flush();
    sqlite3_close(store().database);
    // Released last, so another copy cannot get in while the database is still open.
    if (store().lockFile >= 0) ::close(store().lockFile);
    // Resets the handles as well, which makes a second close harmless.
    store() = {};
}

const fs::path& Settings::profile() {
    return store().profile;
}

bool Settings::has(const std::string& key) {
    return store().values.contains(key);
}

int Settings::getInt(const std::string& key, int fallback) {
    return get(key, fallback);
}

std::string Settings::getString(const std::string& key, const std::string& fallback) {
    return get(key, fallback);
}

void Settings::setInt(const std::string& key, int value) {
    set(key, value);
}

void Settings::setString(const std::string& key, std::string value) {
    set(key, std::move(value));
}

void Settings::remove(const std::string& key) {
    if (store().values.erase(key)) store().changed.insert(key);
}

void Settings::removeAll() {
    // The keys must be marked before the map that lists them is cleared.
    for (const auto& [key, value] : store().values) store().changed.insert(key);
    store().values.clear();
}

bool Settings::flush() {
    if (!store().database || store().changed.empty()) return true;
    try {
        // Takes the write lock up front, so a busy database fails before any key is written. One
        // transaction saves all the changes or none.
        execute("BEGIN IMMEDIATE");
        for (const std::string& key : store().changed) writeKey(key);
        execute("COMMIT");
    } catch (const DatabaseError& error) {
        // Called directly because execute would throw, and a failed BEGIN leaves nothing to roll
        // back.
        sqlite3_exec(store().database, "ROLLBACK", nullptr, nullptr, nullptr);
        Log::report("could not save ({}); the last good save is kept and the next one tries again", error.message);
        return false;
    }
    // Only after the commit; on failure the marks stay, and the next flush writes the values
    // current by then.
    store().changed.clear();
    return true;
}
