#include "platform/services/sqlite_settings.h"

#include <sqlite3.h>
#include <stdlib.h>

#include <algorithm>
#include <array>
#include <limits>

#include "engine/core/log.h"

namespace platform {
namespace {

using namespace engine;
namespace fs = std::filesystem;

struct SqliteError {
  int code;
  std::string reason;

  bool IsDamage() const {
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
  }
};

int Checked(sqlite3* database, int code) {
  if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) return code;
  throw SqliteError{code, sqlite3_errmsg(database)};
}

void Execute(sqlite3* database, const char* sql) {
  Checked(database, sqlite3_exec(database, sql, nullptr, nullptr, nullptr));
}

class Statement {
 public:
  Statement(sqlite3* database, const char* sql) : database(database) {
    Checked(database, sqlite3_prepare_v2(database, sql, -1, &statement, nullptr));
  }
  Statement(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(statement); }

  bool NextRow() { return Checked(database, sqlite3_step(statement)) == SQLITE_ROW; }

  void Run(std::initializer_list<StoredSettings::Value> arguments) {
    int place = 0;
    for (const auto& argument : arguments) {
      std::visit([&](const auto& value) { Checked(database, Bind(++place, value)); }, argument);
    }
    NextRow();
    sqlite3_reset(statement);
  }

  std::string Text(int column) const {
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(statement, column)) : "";
  }

  StoredSettings::Value ValueAt(int column) const {
    const int type = sqlite3_column_type(statement, column);
    // Another program may have stored a wider integer; it reads as the nearest that fits.
    if (type == SQLITE_INTEGER) {
      return static_cast<int>(std::clamp<sqlite3_int64>(sqlite3_column_int64(statement, column),
                                                        std::numeric_limits<int>::min(),
                                                        std::numeric_limits<int>::max()));
    }
    if (type == SQLITE_FLOAT) return static_cast<float>(sqlite3_column_double(statement, column));
    // SQLite stores not-a-number as null.
    if (type == SQLITE_NULL) return std::numeric_limits<float>::quiet_NaN();
    return Text(column);
  }

 private:
  int Bind(int place, int value) { return sqlite3_bind_int(statement, place, value); }
  int Bind(int place, float value) { return sqlite3_bind_double(statement, place, value); }
  int Bind(int place, const std::string& text) {
    return sqlite3_bind_text64(statement, place, text.data(), text.size(), SQLITE_TRANSIENT,
                               SQLITE_UTF8);
  }

  sqlite3* database;
  sqlite3_stmt* statement = nullptr;
};

std::string FirstAnswer(sqlite3* database, const char* sql) {
  Statement query(database, sql);
  return query.NextRow() ? query.Text(0) : "";
}

// Closing folds the write-ahead log into the file, which must not happen to a damaged one.
void FoldLogOnClose(sqlite3* database, bool fold) {
  sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, int(!fold), nullptr);
}

// The files that make up a save: the database, and what a game that was killed left beside it.
constexpr std::array<const char*, 3> kEndings = {"", "-wal", "-journal"};

// A folder of its own in the temporary files, removed with all that is in it.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = fs::temp_directory_path() / "latchkey-save-XXXXXX";
    if (!mkdtemp(pattern.data())) throw SqliteError{SQLITE_CANTOPEN, "no room for a copy"};
    path = pattern;
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ~ScratchFolder() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }

  fs::path path;
};

}  // namespace

SqliteSettings::SqliteSettings(fs::path path, Access access)
    : file(std::move(path)), access(access), database(nullptr, &sqlite3_close) {
  if (fs::is_directory(file)) {
    throw Fault(
        fmt::format("The save {} is a folder, not a file. Move it away, or choose another "
                    "folder with --data.",
                    file.string()));
  }
  if (!fs::exists(file)) return;
  try {
    if (access == Access::ReadOnly) {
      LoadCopy();
      return;
    }
    try {
      Open(file);
      Load();
      FoldLogOnClose(database.get(), true);
    } catch (const SqliteError& error) {
      if (error.IsDamage()) throw;
      // Its folder may be one that can be read and not written.
      database.reset();
      LoadCopy();
      Log("The save {} cannot be opened for writing ({}), and was read from a copy", file.string(),
          error.reason);
    }
  } catch (const SqliteError& error) {
    if (!error.IsDamage()) {
      throw Fault(fmt::format("Cannot read the save {}: {}", file.string(), error.reason));
    }
    SetAside(error.reason);
  }
}

// Reading a save in WAL mode takes a lock that needs the file open for writing, so a save that
// may not be written is read from a copy. The copy goes as soon as it is read.
void SqliteSettings::LoadCopy() {
  const ScratchFolder scratch;
  const fs::path copy = scratch.path / file.filename();
  for (const std::string ending : kEndings) {
    std::error_code error;
    if (!fs::exists(file.string() + ending)) continue;
    fs::copy_file(file.string() + ending, copy.string() + ending, error);
    if (error) throw SqliteError{SQLITE_CANTOPEN, "cannot copy it: " + error.message()};
    // The copy keeps the file's mode, and SQLite reads a log only beside a file it may write.
    fs::permissions(copy.string() + ending, fs::perms::owner_read | fs::perms::owner_write,
                    fs::perm_options::add, error);
  }
  Open(copy);
  Load();
  database.reset();
}

void SqliteSettings::Open(const fs::path& path) {
  sqlite3* opened = nullptr;
  const int code = sqlite3_open(path.c_str(), &opened);
  database.reset(opened);
  Checked(opened, code);
  FoldLogOnClose(opened, false);
  // Exclusive locking needs no shared-memory file, which a full disk would refuse.
  Execute(opened, "PRAGMA locking_mode = EXCLUSIVE; PRAGMA synchronous = NORMAL");
}

void SqliteSettings::Load() {
  const std::string verdict = FirstAnswer(database.get(), "PRAGMA integrity_check(1)");
  if (verdict != "ok") throw SqliteError{SQLITE_CORRUPT, verdict};
  if (FirstAnswer(database.get(), "SELECT name FROM sqlite_master").empty()) return;
  Statement rows(database.get(), "SELECT key, value FROM settings");
  while (rows.NextRow()) values[rows.Text(0)] = rows.ValueAt(1);
}

void SqliteSettings::SetAside(const std::string& reason) {
  database.reset();
  values.clear();
  if (access == Access::ReadOnly) return LogError("The save is damaged ({})", reason);
  std::string aside;
  for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
    aside = fmt::format("{}.damaged-{}", file.string(), number);
  }
  std::error_code error;
  // The database last, so that a file without its log is never taken for the whole save.
  for (const std::string ending : {"-wal", "-journal", ""}) {
    if (!error && fs::exists(file.string() + ending))
      fs::rename(file.string() + ending, aside + ending, error);
  }
  if (error) {
    return LogError("The save is damaged ({}), and cannot be set aside ({}). A new one begins.",
                    reason, error.message());
  }
  LogError("The save is damaged ({}). It is kept as {}, and a new one begins.", reason, aside);
}

Result<> SqliteSettings::Write(const Changes& changes) {
  if (access == Access::ReadOnly) return Done();
  try {
    if (!database) Open(file);
    Apply(changes);
    FoldLogOnClose(database.get(), true);
    return Done();
  } catch (const SqliteError& error) {
    // Closing rolls back, and the next attempt starts afresh.
    database.reset();
    return Failure{fmt::format("{}: {}", file.string(), error.reason)};
  }
}

// With a write-ahead log a commit waits for no flush, so it costs a frame next to nothing.
void SqliteSettings::Apply(const Changes& changes) {
  Execute(database.get(),
          "PRAGMA journal_mode = WAL; BEGIN;"
          "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
  Statement store(database.get(), "REPLACE INTO settings VALUES (?, ?)");
  Statement remove(database.get(), "DELETE FROM settings WHERE key = ?");
  for (const auto& [key, value] : changes) value ? store.Run({key, *value}) : remove.Run({key});
  Execute(database.get(), "COMMIT");
}

}  // namespace platform
