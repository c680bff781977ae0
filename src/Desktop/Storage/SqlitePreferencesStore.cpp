/*
 * Keeps the preferences in memory and passes each change to SQLite before the memory takes it.
 * Opening tries shared access, then exclusive; damage moves the file aside, and any other failure
 * ends in a frozen read with no database kept. Changes go through Change, which gets the
 * connection from Writable and starts a new file if damage shows up late. The tables and the
 * journal mode are set up at the first change, so a launch that changes nothing leaves that
 * undone.
 */
#include "Desktop/Storage/SqlitePreferencesStore.h"

#include "Engine/Core/Format.h"

#include <algorithm>
#include <array>

namespace Desktop {
namespace fs = std::filesystem;
using Access = SqliteDatabase::Access;
using Engine::Format;

namespace {

constexpr const char* PutRecord = "INSERT OR REPLACE INTO preferences(key, value) VALUES(?, ?)";

/// The database last: a kill between two moves must not leave an old log beside a new database.
constexpr std::array FileSuffixes{"-wal", "-shm", "-journal", ""};

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
    return fs::path(file) += suffix;
}

// A missing file counts as empty, like one whose size can't be read.
std::uintmax_t SizeOrZero(const fs::path& file) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    return error ? 0 : size;
}

/// SQLite takes a stump for a new database, writes over it and deletes its log.
bool IsCutShort(const fs::path& file) {
    constexpr std::uintmax_t SmallestPage = 512;
    const std::uintmax_t size = SizeOrZero(file);
    // A file of 100 bytes is cut short; an empty or missing one is so if a log with contents lies
    // beside it, and otherwise counts as new. From 512 bytes on, SQLite's own check decides.
    return size < SmallestPage && (size > 0 || SizeOrZero(WithSuffix(file, "-wal")) > 0);
}

// A number is free when none of the four names built on it exists: a lone "-wal" left under
// ".damaged-1" leads to ".damaged-2", because a rename would replace what is there.
fs::path UnusedNameBeside(const fs::path& file) {
    for (int number = 1;; ++number) {
        fs::path name = WithSuffix(file, Format(".damaged-{}", number));
        if (std::ranges::none_of(FileSuffixes,
                                 [&](const char* suffix) { return fs::exists(WithSuffix(name, suffix)); })) {
            return name;
        }
    }
}

} // namespace

SqlitePreferencesStore::SqlitePreferencesStore(fs::path file, Engine::LogSink& log)
    : _file(std::move(file)), _log(log) {
    try {
        // A failed move of a damaged file lands here too, as a filesystem error, and also ends in
        // reading without writing.
        Open();
    } catch (const std::exception& error) {
        LoadWithoutWriting(error);
    }
}

std::string SqlitePreferencesStore::Read(const std::string& key) {
    const auto record = _records.find(key);
    return record != _records.end() ? record->second : std::string();
}

void SqlitePreferencesStore::Write(const std::string& key, const std::string& value) {
    // The file goes first: if this throws, the memory still holds the old value, as the file does.
    Change(PutRecord, {key, value});
    _records[key] = value;
}

void SqlitePreferencesStore::Delete(const std::string& key) {
    Change("DELETE FROM preferences WHERE key = ?", {key});
    _records.erase(key);
}

void SqlitePreferencesStore::Open() {
    for (const Access access : {Access::Shared, Access::Exclusive}) {
        try {
            Load(access);
            return;
        } catch (const SqliteError& error) {
            if (error.IsDamage()) {
                MoveAside(error);
                return;
            }
            // The failed shared connection was local to Load and is closed by now, so it can't
            // block the exclusive one. When that fails as well, the constructor takes over.
            if (access == Access::Exclusive) {
                throw;
            }
        }
    }
}

void SqlitePreferencesStore::Load(Access access) {
    if (IsCutShort(_file)) {
        throw SqliteError("the file is cut short", true);
    }
    SqliteDatabase database(_file, access);
    database.Run("PRAGMA integrity_check(1)", {}, [](SqliteDatabase::Row verdict) {
        if (verdict[0] != "ok") {
            throw SqliteError("its pages don't add up", true);
        }
    });

    bool hasTables = false;
    // A new file has an empty schema, and selecting from a missing table would count as damage and
    // move it aside. A file that has tables, but not this one, does go that way.
    database.Run("SELECT 1 FROM sqlite_schema", {}, [&](SqliteDatabase::Row) { hasTables = true; });
    std::map<std::string, std::string> records;
    if (hasTables) {
        database.Run("SELECT key, value FROM preferences", {},
                     [&](SqliteDatabase::Row row) { records[row[0]] = row[1]; });
    }
    // Nothing is taken over until every read has succeeded, so a failed attempt leaves the records
    // and the database as they were.
    _records = std::move(records);
    // A frozen connection is dropped here; with no database kept, Writable refuses every change.
    if (access != Access::FrozenFile) {
        _database = std::move(database);
    }
}

void SqlitePreferencesStore::LoadWithoutWriting(const std::exception& reason) {
    _log.Write(Engine::LogLevel::Error, Format("[Preferences]: {} can't be used ({}); progress will not be saved",
                                               _file.native(), reason.what()));
    try {
        Load(Access::FrozenFile);
    } catch (const SqliteError& error) {
        _log.Write(Engine::LogLevel::Warning, Format("[Preferences]: no earlier progress was read ({})", error.what()));
    }
}

void SqlitePreferencesStore::MoveAside(const SqliteError& damage) {
    if (_database) {
        // Folding on close would write the log into the damaged file and delete it, where both are
        // to be kept. The connection must be closed before its files are renamed.
        _database->SetFoldsLogOnClose(false);
        _database.reset();
    }
    const fs::path refuge = UnusedNameBeside(_file);
    for (const char* suffix : FileSuffixes) {
        if (fs::exists(WithSuffix(_file, suffix))) {
            // The suffix stays last, so the log keeps the name SQLite looks for: "save.db-wal"
            // becomes "save.db.damaged-1-wal" beside "save.db.damaged-1".
            fs::rename(WithSuffix(_file, suffix), WithSuffix(refuge, suffix));
        }
    }
    _log.Write(Engine::LogLevel::Error,
               Format("[Preferences]: the save is damaged ({}) and was moved to {}; a new one is begun", damage.what(),
                      refuge.native()));
    _database.emplace(_file, Access::Shared);
    _isSetUp = false;
    _needsRecords = true;
}

void SqlitePreferencesStore::Change(const char* sql, std::initializer_list<std::string_view> parameters) {
    try {
        Writable().Run(sql, parameters);
    } catch (const SqliteError& error) {
        if (!error.IsDamage()) {
            throw;
        }
        // Damaged while we play: the records in memory are still good, and go into the new file.
        MoveAside(error);
        // Writable first fills the new file from the records, which lack this change as yet, so
        // the statement is run again. A second failure goes to the caller.
        Writable().Run(sql, parameters);
    }
}

SqliteDatabase& SqlitePreferencesStore::Writable() {
    if (!_database) {
        throw std::runtime_error(Format("{} can't be written", _file.native()));
    }
    if (!_isSetUp) {
        _database->Run("PRAGMA journal_mode = WAL");
        // A power cut may lose the last writes, but never damages the file; a kill loses nothing.
        _database->Run("PRAGMA synchronous = NORMAL");
        // Each step can be repeated: if one fails, the flag below stays unset and the next change
        // goes through them all again.
        _database->Run("CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value TEXT)");
        if (_needsRecords) {
            for (const auto& [key, value] : _records) {
                _database->Run(PutRecord, {key, value});
            }
        }
        // Waits until the setup has worked, so that a file that fails on the way is closed without
        // folding.
        _database->SetFoldsLogOnClose(true);
        _isSetUp = true;
    }
    return *_database;
}

} // namespace Desktop
