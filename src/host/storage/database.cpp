/*
 * Opens an SQLite file and starts afresh once if it turns out to be damaged. `TryOpen` sorts the
 * outcomes: a connection, null for damage, or an exception for a file that cannot be used at the
 * moment. Only null leads to `MoveAside` and a second attempt, so a busy or full disk does not
 * cost the player a good file.
 */
#include "host/storage/database.h"

#include <SQLiteCpp/Database.h>
#include <sqlite3.h>

#include "engine/base/fatal_error.h"
#include "host/system.h"

namespace host {
namespace {

namespace fs = std::filesystem;

// How long SQLite waits for another connection's lock before it reports an error.
constexpr int BusyMilliseconds = 500;

[[noreturn]] void FailUnwritable(const fs::path& file, const std::string& reason) {
    throw engine::FatalError("The file " + file.string() + " cannot be written (" + reason + ").");
}

/// Null when the file is damaged.
std::unique_ptr<SQLite::Database> TryOpen(const fs::path& file, const char* setUp) {
    try {
        auto database = std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE,
                                                           BusyMilliseconds);
        // SQLite quietly opens a write-protected file for reading only, so this has to be asked.
        if (sqlite3_db_readonly(database->getHandle(), "main") != 0) FailUnwritable(file, "it is read-only");
        // `EXTRA` also syncs the folder once the journal is deleted, so that a power cut cannot
        // bring the journal back and undo the commit.
        database->exec("PRAGMA synchronous = EXTRA; PRAGMA cache_size = 32");
        if (database->execAndGet("PRAGMA quick_check(1)").getString() != "ok") return nullptr;
        database->exec(setUp);
        return database;
    } catch (const SQLite::Exception& error) {
        // The plain error means that the tables are not ours.
        const int code = error.getErrorCode();
        if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR) return nullptr;
        FailUnwritable(file, error.what());
    }
}

void MoveAside(const fs::path& file) {
    std::error_code error;
    std::string aside = file.string() + ".damaged";
    // Earlier damaged files are kept: after ".damaged" come ".damaged-2", ".damaged-3" and so on.
    for (int number = 2; fs::exists(aside, error); ++number)
        aside = file.string() + ".damaged-" + std::to_string(number);
    fs::rename(file, aside, error);
    if (error) FailUnwritable(file, error.message());
    // A journal left behind could be played back into the new file. Often there is none, so a
    // failure here is ignored.
    fs::rename(file.string() + "-journal", aside + "-journal", error);
    Tell("The file " + file.string() + " was damaged and has been moved to " + aside + ".");
}

}  // namespace

std::unique_ptr<SQLite::Database> OpenDatabase(const fs::path& file, const char* setUp) {
    if (auto database = TryOpen(file, setUp)) return database;
    MoveAside(file);
    if (auto database = TryOpen(file, setUp)) return database;
    FailUnwritable(file, "a new one is damaged too");
}

}  // namespace host
