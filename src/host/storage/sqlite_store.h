#pragma once

#include <map>

#include "engine/host/key_value_store.h"
#include "host/storage/database.h"

namespace host {

/// The key-value store as the table `kv` of an SQLite file. One flush is one transaction.
class SqliteStore : public engine::KeyValueStore {
public:
    /// See `OpenDatabase` for what becomes of a damaged or unwritable file.
    explicit SqliteStore(const std::filesystem::path& file);
    ~SqliteStore() override;

    bool Has(std::string_view key) const override { return Get(key).has_value(); }
    /// A failed read is a `FatalError`: taken for an absent value, it would get the stored one overwritten.
    std::optional<std::string> Get(std::string_view key) const override;
    void Set(std::string_view key, std::string value) override { _Changes[std::string(key)] = std::move(value); }
    void Remove(std::string_view key) override { _Changes[std::string(key)] = std::nullopt; }
    [[nodiscard]] bool Flush() override;

private:
    std::unique_ptr<SQLite::Database> _Database;
    std::map<std::string, std::optional<std::string>, std::less<>> _Changes;
};

}  // namespace host
