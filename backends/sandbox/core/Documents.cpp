#include "backends/sandbox/core/Documents.h"

#include <fstream>
#include <stdexcept>

#include <sqlite3.h>

#include "backends/sandbox/core/Json.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace {

constexpr int kBusyMilliseconds = 5000;

}  // namespace

Documents::Documents(std::filesystem::path file, bool syncToDisk)
    : file_(std::move(file)), database_(nullptr, sqlite3_close) {
  std::filesystem::create_directories(file_.parent_path());
  int status = IsPlainlyNoDatabase() ? SQLITE_NOTADB : Open(syncToDisk);
  if (status == SQLITE_NOTADB || status == SQLITE_CORRUPT) {
    database_.reset();
    Files::SetAside(file_, sqlite3_errstr(status));
    status = Open(syncToDisk);
  }
  Check(status);
}

int Documents::Open(bool syncToDisk) {
  sqlite3* handle = nullptr;
  const int status = sqlite3_open(file_.c_str(), &handle);
  database_.reset(handle);
  if (status != SQLITE_OK) return status;

  sqlite3_busy_timeout(handle, kBusyMilliseconds);
  // Another running game may hold the file in its own mode, which serves as well.
  Execute(syncToDisk ? "PRAGMA synchronous = NORMAL; PRAGMA journal_mode = WAL"
                     : "PRAGMA synchronous = OFF; PRAGMA journal_mode = MEMORY");
  return Execute("CREATE TABLE IF NOT EXISTS documents (name TEXT PRIMARY KEY, body TEXT NOT NULL) WITHOUT ROWID");
}

// SQLite takes the journals beside a file that it cannot read for its own and clears them, so a file that plainly
// holds no database is set aside before it is opened, with its journals whole.
bool Documents::IsPlainlyNoDatabase() const {
  constexpr std::string_view kHeader("SQLite format 3", 16);
  std::string start(kHeader.size(), '\0');
  std::ifstream file(file_, std::ios::binary);
  return file.read(start.data(), std::ssize(start)).gcount() > 0 && start != kHeader;
}

Json Documents::Get(const std::string& name) const {
  return ParseJson(Query("SELECT body FROM documents WHERE name = ?", name));
}

void Documents::Put(const std::string& name, const Json& document) {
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

int Documents::Execute(const char* sql) const { return sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr); }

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
