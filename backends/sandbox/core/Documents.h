#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

struct sqlite3;

// JSON documents by name in one SQLite file. A change is all or nothing, also under a kill and among several running
// games. A file that is no database is set aside; any other failure throws std::runtime_error.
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
  int Open(bool syncToDisk);
  bool IsPlainlyNoDatabase() const;
  int Execute(const char* sql) const;
  std::string Query(const char* sql, const std::string& name, const std::string& body = {}) const;
  void Check(int status) const;

  std::filesystem::path file_;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
};
