/*
 * Keeps values in an SQLite table and gathers changes in memory until `Flush` writes them
 * together. `_Changes` holds the latest change for each key, with an empty optional for a removal.
 * `Get` looks there first, so it sees changes before they are on the disk.
 */
#include "host/storage/sqlite_store.h"

#include <utility>

#include <SQLiteCpp/SQLiteCpp.h>

#include "engine/base/fatal_error.h"
#include "engine/base/log.h"

namespace host {

SqliteStore::SqliteStore(const std::filesystem::path& file)
    : _Database(OpenDatabase(file,
                             "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, value TEXT NOT NULL);"
                             "SELECT key, value FROM kv LIMIT 0")) {}

SqliteStore::~SqliteStore() = default;

std::optional<std::string> SqliteStore::Get(std::string_view key) const {
    // A pending removal returns empty here and so hides the row that is still stored.
    if (const auto change = _Changes.find(key); change != _Changes.end()) return change->second;
    try {
        SQLite::Statement select(*_Database, "SELECT value FROM kv WHERE key = ?");
        select.bind(1, std::string(key));
        if (!select.executeStep()) return std::nullopt;
        return select.getColumn(0).getString();
    } catch (const SQLite::Exception& error) {
        throw engine::FatalError("The file " + _Database->getFilename() + " cannot be read (" + error.what() + ").");
    }
}

bool SqliteStore::Flush() {
    if (_Changes.empty()) return true;
    // The changes leave the map before they are written. After a failed flush they are gone, and
    // `Get` returns what the file holds.
    const auto changes = std::exchange(_Changes, {});
    try {
        SQLite::Transaction transaction(*_Database);
        for (const auto& [key, value] : changes) {
            SQLite::Statement change(*_Database, value ? "INSERT OR REPLACE INTO kv(key, value) VALUES(?, ?)"
                                                       : "DELETE FROM kv WHERE key = ?");
            // Binding without a copy needs the strings to outlive the statement; `changes` does,
            // and is not altered meanwhile.
            change.bindNoCopy(1, key);
            if (value) change.bindNoCopy(2, *value);
            change.exec();
        }
        // An exception before this point rolls back the whole batch.
        transaction.commit();
        return true;
    } catch (const SQLite::Exception& error) {
        engine::LogError("The file " + _Database->getFilename() + " could not be written (" + error.what() + ").");
        return false;
    }
}

}  // namespace host
