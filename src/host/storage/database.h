#pragma once

#include <filesystem>
#include <memory>

namespace SQLite {
class Database;
}

namespace host {

/// Opens or makes a database whose commits are durable, and runs `setUp` on it: statements that make the missing
/// tables. A damaged file is moved aside, with a message, and an empty one takes its place. A file that cannot be
/// written is a `FatalError`.
std::unique_ptr<SQLite::Database> OpenDatabase(const std::filesystem::path& file, const char* setUp);

}  // namespace host
