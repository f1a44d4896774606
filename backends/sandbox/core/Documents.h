#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

struct sqlite3;

// JSON documents by name in one SQLite file. A change is all or nothing, also under a kill and among several running
// games. A file that is no database, or a damaged one, is set aside with its journals, and so is a folder in the
// place of the file or of a journal. On a full disk the documents are read as they are, and a change
// throws until there is room again, also in a file that could not be made yet, which holds nothing until then. Any
// other failure throws std::runtime_error.
class Documents {
 public:
  Documents(std::filesystem::path file, bool syncToDisk);

  // Null when there is none.
  nlohmann::ordered_json Get(const std::string& name) const;
  void Put(const std::string& name, const nlohmann::ordered_json& document);
  // For a copy that can be missed, such as a cache: answers whether the document went in, and logs why not.
  bool TryPut(const std::string& name, const nlohmann::ordered_json& document);
  // Nobody else changes the document between its reading and its writing.
  void Update(const std::string& name, const std::function<void(nlohmann::ordered_json&)>& change);

 private:
  enum class Sharing { WithOtherGames, Alone };

  int Open() const;
  int Connect(Sharing sharing) const;
  int CheckWhole(sqlite3* handle) const;
  void SetAsidePlainDamage() const;
  // Why the file is plainly damaged, if it is.
  std::string PlainDamage() const;
  bool IsNew() const;
  // Opens the file if it is not open yet, and throws if it cannot.
  void Reach() const;
  int Execute(const char* sql) const;
  std::string Query(const char* sql, const std::string& name, const std::string& body = {}) const;
  void Check(int status) const;

  // Absolute, for a relative one would be taken to lie in the run's data folder when the file is set aside.
  std::filesystem::path file_;
  bool syncToDisk_;
  // Null until the file is open with its table.
  mutable std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
};
