#include "backends/sandbox/core/Documents.h"

#include <fstream>
#include <stdexcept>

#include <sqlite3.h>

#include "backends/sandbox/core/Json.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace {

constexpr int kBusyMilliseconds = 5000;

int Run(sqlite3* database, const char* sql) { return sqlite3_exec(database, sql, nullptr, nullptr, nullptr); }

// What SQLite answers on a full disk: a write that did not fit, or an index beside the file that could not be made.
bool IsFull(int status) { return status == SQLITE_FULL || status == SQLITE_IOERR; }

}  // namespace

Documents::Documents(std::filesystem::path file, bool syncToDisk)
    : file_(std::filesystem::absolute(file)), syncToDisk_(syncToDisk), database_(nullptr, sqlite3_close) {
  std::error_code folder;
  std::filesystem::create_directories(file_.parent_path(), folder);
  SetAsidePlainDamage();
  int status = Open();
  if (status == SQLITE_NOTADB || status == SQLITE_CORRUPT) {
    Files::SetAside(file_, sqlite3_errstr(status));
    status = Open();
  }
  if (status == SQLITE_OK) return;
  const bool isFull = IsFull(status) || folder == std::errc::no_space_on_device;
  if (!isFull || !IsNew()) Check(status);
  Log::Warning("{} holds nothing until there is room to make it: {}", file_.string(), sqlite3_errstr(status));
}

int Documents::Open() const {
  const int status = Connect(Sharing::WithOtherGames);
  if (!IsFull(status)) return status;
  // The games that share the file keep an index beside it, which a full disk may have no room for. This game then
  // holds the file alone until it ends: it reads the file as it is, and changes it once there is room.
  const int alone = Connect(Sharing::Alone);
  if (alone == SQLITE_OK) {
    Log::Warning("{}: {}; this game holds the file alone until it ends", file_.string(), sqlite3_errstr(status));
  }
  return alone;
}

int Documents::Connect(Sharing sharing) const {
  sqlite3* handle = nullptr;
  const int status = sqlite3_open(file_.c_str(), &handle);
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> database(handle, sqlite3_close);
  if (status != SQLITE_OK) return status;

  sqlite3_busy_timeout(handle, kBusyMilliseconds);
  if (sharing == Sharing::Alone) Run(handle, "PRAGMA locking_mode = EXCLUSIVE");
  if (const int checked = CheckWhole(handle); checked != SQLITE_OK) return checked;
  // Each change is on the disk before the service answers, for the game drops what it owes once it has the answer.
  // Another running game may hold the file in its own mode, which serves as well.
  Run(handle, syncToDisk_ ? "PRAGMA synchronous = FULL; PRAGMA journal_mode = WAL"
                          : "PRAGMA synchronous = OFF; PRAGMA journal_mode = MEMORY");
  const int made =
      Run(handle, "CREATE TABLE IF NOT EXISTS documents (name TEXT PRIMARY KEY, body TEXT NOT NULL) WITHOUT ROWID");
  if (made == SQLITE_OK) database_ = std::move(database);
  return made;
}

// A file cut short, or with pages overwritten, reads as if its lost pages held nothing, so it is checked whole before
// anything is read from it. A damaged one is left as it was found, to be set aside.
int Documents::CheckWhole(sqlite3* handle) const {
  sqlite3_stmt* prepared = nullptr;
  int status = sqlite3_prepare_v2(handle, "PRAGMA quick_check(1)", -1, &prepared, nullptr);
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared, sqlite3_finalize);
  if (status == SQLITE_OK) status = sqlite3_step(prepared);
  if (status == SQLITE_ROW) {
    if (std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(prepared, 0))) == "ok") return SQLITE_OK;
    status = SQLITE_CORRUPT;
  }
  if (status == SQLITE_CORRUPT || status == SQLITE_NOTADB) {
    sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  }
  return status;
}

// SQLite takes the journals beside a file that it cannot read for its own and clears them, and clears a journal
// beside an empty file, so a file that is plainly damaged is set aside before it is opened, with its journals whole. A
// folder in the place of the file or of a journal would keep it from opening at all.
void Documents::SetAsidePlainDamage() const {
  Files::SetAsideWhatIsNoFile(file_);
  if (const std::string damage = PlainDamage(); !damage.empty()) Files::SetAside(file_, damage);
}

// SQLite writes whole pages after its header, and a page cut off in part may hold what no check of its own can tell
// from a record.
std::string Documents::PlainDamage() const {
  std::error_code absent;
  const auto size = std::filesystem::file_size(file_, absent);
  if (absent) return "";
  if (size == 0) return "it is empty";
  // With the text's closing zero, which the file holds too; then the page size.
  constexpr std::string_view kHeader("SQLite format 3\0", 16);
  std::string start(kHeader.size() + 2, '\0');
  std::ifstream(file_, std::ios::binary).read(start.data(), std::ssize(start));
  if (!start.starts_with(kHeader)) return sqlite3_errstr(SQLITE_NOTADB);
  const unsigned stored = static_cast<unsigned char>(start[16]) << 8 | static_cast<unsigned char>(start[17]);
  const unsigned pageSize = stored == 1 ? 65536 : stored;
  return pageSize == 0 || size % pageSize != 0 ? "it is cut short" : "";
}

bool Documents::IsNew() const {
  std::error_code absent;
  const auto size = std::filesystem::file_size(file_, absent);
  return absent || size == 0;
}

void Documents::Reach() const {
  if (!database_) Check(Open());
}

Json Documents::Get(const std::string& name) const {
  if (!database_ && Open() != SQLITE_OK) return {};
  return ParseJson(Query("SELECT body FROM documents WHERE name = ?", name));
}

void Documents::Put(const std::string& name, const Json& document) {
  Reach();
  Query("INSERT OR REPLACE INTO documents VALUES (?, ?)", name, JsonText(document));
}

bool Documents::TryPut(const std::string& name, const Json& document) {
  try {
    Put(name, document);
    return true;
  } catch (const std::exception& error) {
    Log::Warning("{} => {} was not kept: {}", file_.filename().string(), name, error.what());
    return false;
  }
}

void Documents::Update(const std::string& name, const std::function<void(Json&)>& change) {
  Reach();
  Check(Execute("BEGIN IMMEDIATE"));
  try {
    Json document = Get(name);
    change(document);
    Put(name, document);
    Check(Execute("COMMIT"));
  } catch (...) {
    Execute("ROLLBACK");
    throw;
  }
}

int Documents::Execute(const char* sql) const { return Run(database_.get(), sql); }

// Answers the first column of the first row, if there is one.
std::string Documents::Query(const char* sql, const std::string& name, const std::string& body) const {
  sqlite3_stmt* prepared = nullptr;
  Check(sqlite3_prepare_v2(database_.get(), sql, -1, &prepared, nullptr));
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared, sqlite3_finalize);
  Check(sqlite3_bind_text(prepared, 1, name.c_str(), -1, SQLITE_STATIC));
  if (!body.empty()) Check(sqlite3_bind_text(prepared, 2, body.c_str(), -1, SQLITE_STATIC));

  const int status = sqlite3_step(prepared);
  if (status == SQLITE_ROW) return reinterpret_cast<const char*>(sqlite3_column_text(prepared, 0));
  Check(status);
  return {};
}

void Documents::Check(int status) const {
  if (status != SQLITE_OK && status != SQLITE_DONE) {
    throw std::runtime_error(file_.string() + ": " + sqlite3_errstr(status));
  }
}
