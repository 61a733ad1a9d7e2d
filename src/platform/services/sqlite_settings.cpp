#include "platform/services/sqlite_settings.h"

#include <sqlite3.h>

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
    if (type == SQLITE_INTEGER) return sqlite3_column_int(statement, column);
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

}  // namespace

SqliteSettings::SqliteSettings(fs::path path)
    : file(std::move(path)), database(nullptr, &sqlite3_close) {
  if (!fs::exists(file)) return;
  try {
    Open();
    Load();
    FoldLogOnClose(database.get(), true);
  } catch (const SqliteError& error) {
    if (!error.IsDamage()) {
      throw Fault(fmt::format("Cannot read the save {}: {}", file.string(), error.reason));
    }
    SetAside(error.reason);
  }
}

void SqliteSettings::Open() {
  sqlite3* opened = nullptr;
  const int code = sqlite3_open(file.c_str(), &opened);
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
  std::string aside;
  for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
    aside = fmt::format("{}.damaged-{}", file.string(), number);
  }
  for (const std::string ending : {"-wal", "-journal", ""}) {
    if (fs::exists(file.string() + ending)) fs::rename(file.string() + ending, aside + ending);
  }
  LogError("The save is damaged ({}). It is kept as {}, and a new one begins.", reason, aside);
}

Result<> SqliteSettings::Write(const Changes& changes) {
  try {
    if (!database) Open();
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
