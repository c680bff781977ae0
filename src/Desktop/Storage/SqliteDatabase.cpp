/*
 * Wraps one SQLite connection: the constructor opens it in the way the access asks for, and Run
 * prepares, binds, steps and finalizes one statement per call. The statuses of both go through
 * Check, which turns a failure into an exception and tells damage from other trouble. Rows reach
 * the caller as copied strings that last as long as the callback.
 */
#include "Desktop/Storage/SqliteDatabase.h"

#include "Engine/Core/Format.h"

#include <sqlite3.h>

#include <vector>

namespace Desktop {
namespace {

std::string UriOf(const std::filesystem::path& file) {
    std::string uri = "file://";
    const std::filesystem::path absolute = std::filesystem::absolute(file);
    for (const char c : absolute.native()) {
        uri += c == '%' || c == '?' || c == '#' ? Engine::Format("%{:02X}", c) : std::string(1, c);
    }
    return uri;
}

std::vector<std::string> ReadRow(sqlite3_stmt* statement) {
    std::vector<std::string> row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
        // NULL has length 0, so it comes out as an empty string, just like an empty text.
        row.emplace_back(bytes, bytes + sqlite3_column_bytes(statement, column));
    }
    return row;
}

} // namespace

SqliteDatabase::SqliteDatabase(const std::filesystem::path& file, Access access) : _connection(nullptr, sqlite3_close) {
    const bool isFrozen = access == Access::FrozenFile;
    const std::string uri = UriOf(file) + (isFrozen ? "?immutable=1" : "");
    const int flags = isFrozen ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    sqlite3* connection = nullptr;
    const int status = sqlite3_open_v2(uri.c_str(), &connection, flags | SQLITE_OPEN_URI, nullptr);
    // SQLite hands out a connection even when opening fails; owning it before the check gets it
    // closed and lets its message be read.
    _connection.reset(connection);
    Check(status);
    SetFoldsLogOnClose(false);
    if (access == Access::Exclusive) {
        // Has to come before the first read of the file, or a file in WAL mode gets its shared
        // memory all the same.
        Run("PRAGMA locking_mode = EXCLUSIVE");
    }
}

void SqliteDatabase::Run(const char* sql, std::initializer_list<std::string_view> parameters,
                         const std::function<void(Row)>& onRow) {
    sqlite3_stmt* prepared = nullptr;
    Check(sqlite3_prepare_v2(_connection.get(), sql, -1, &prepared, nullptr));
    // Finalizes on every way out, also when a check or the callback throws; an open statement
    // would keep the connection from closing.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared, sqlite3_finalize);

    int index = 0;
    for (const std::string_view text : parameters) {
        // Parameters count from 1. SQLITE_STATIC makes no copy, so the texts must last until the
        // statement is finalized.
        Check(sqlite3_bind_text64(prepared, ++index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
    }
    int status = sqlite3_step(prepared);
    for (; status == SQLITE_ROW; status = sqlite3_step(prepared)) {
        if (onRow) {
            onRow(ReadRow(prepared));
        }
    }
    Check(status);
}

void SqliteDatabase::SetFoldsLogOnClose(bool folds) {
    sqlite3_db_config(_connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, folds ? 0 : 1, nullptr);
}

void SqliteDatabase::Check(int status) const {
    if (status != SQLITE_OK && status != SQLITE_DONE) {
        // Our statements are fixed, so a plain error means that the file's format or tables are not ours.
        const bool isDamage = status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR;
        throw SqliteError(sqlite3_errmsg(_connection.get()), isDamage);
    }
}

} // namespace Desktop
