#pragma once

#include "Desktop/Storage/SqliteDatabase.h"
#include "Engine/Device/LogSink.h"
#include "Engine/Device/PreferencesStore.h"

#include <map>
#include <optional>

namespace Desktop {

/// The preferences in one SQLite file. Every write is a transaction of its own, so a process killed at any moment
/// leaves each record whole, old or new.
///
/// Opening never fails; what goes wrong is logged. A damaged file is moved aside. When the file can't be read as it
/// stands, nothing is written for the rest of the launch, so that a game started afresh can't replace the real save.
class SqlitePreferencesStore final : public Engine::PreferencesStore {
public:
    SqlitePreferencesStore(std::filesystem::path file, Engine::LogSink& log);

    std::string Read(const std::string& key) override;
    void Write(const std::string& key, const std::string& value) override;
    void Delete(const std::string& key) override;

private:
    void Open();
    void Load(SqliteDatabase::Access access);
    void LoadWithoutWriting(const std::exception& reason);
    void MoveAside(const SqliteError& damage);
    void Change(const char* sql, std::initializer_list<std::string_view> parameters);
    /// Sets the file up for writing, unless that is done.
    SqliteDatabase& Writable();

    std::filesystem::path _file;
    Engine::LogSink& _log;
    /// Absent when nothing may be written.
    std::optional<SqliteDatabase> _database;
    bool _isSetUp = false;
    /// The file is a new one in place of a damaged one, and lacks the records.
    bool _needsRecords = false;
    /// What the file holds. Reading never touches the disk.
    std::map<std::string, std::string> _records;
};

} // namespace Desktop
