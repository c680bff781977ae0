#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <stdexcept>

struct sqlite3;

namespace Desktop {

class SqliteError : public std::runtime_error {
public:
    SqliteError(const std::string& message, bool isDamage) : std::runtime_error(message), _isDamage(isDamage) {}

    /// The file's contents are at fault, as opposed to the disk or the folder.
    bool IsDamage() const { return _isDamage; }

private:
    bool _isDamage;
};

/// One connection to one SQLite file. Failures throw `SqliteError`.
class SqliteDatabase {
public:
    enum class Access {
        Shared,
        /// Needs no shared-memory file, and so no room on the disk.
        Exclusive,
        /// Needs no file beside the database, and so does not see what is still in its write-ahead log.
        FrozenFile,
    };
    using Row = std::span<const std::string>;

    /// Opening reads nothing: damage shows at the first statement.
    SqliteDatabase(const std::filesystem::path& file, Access access);

    /// Runs one statement, with texts for its "?" parameters.
    void Run(const char* sql, std::initializer_list<std::string_view> parameters = {},
             const std::function<void(Row)>& onRow = {});
    /// Closing normally folds the write-ahead log into the file. It starts out off, so a damaged file stays as it is.
    void SetFoldsLogOnClose(bool folds);

private:
    void Check(int status) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

} // namespace Desktop
