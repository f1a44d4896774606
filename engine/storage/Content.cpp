/*
 * Finds content files across the configured content folders, reads them and hands out parsed
 * trees. Search asks the folders in order and the first that has the file wins; Locate, Read and
 * Load each build on the one before. Load keeps its trees in per-run state, where a later Load of
 * the same path finds them.
 */
#include "engine/storage/Content.h"

#include <map>
#include <set>

#include "engine/core/Runtime.h"
#include "engine/storage/Files.h"

namespace {

struct ParsedFiles {
  std::map<std::string, DataNode, std::less<>> byPath;
};

std::optional<std::filesystem::path> Search(std::string_view path) {
  for (const auto& folder : Runtime::Current().Config().contentFolders) {
    if (std::error_code ignored; std::filesystem::is_regular_file(folder / path, ignored)) return folder / path;
  }
  return std::nullopt;
}

}  // namespace

bool Content::Exists(std::string_view path) { return Search(path).has_value(); }

std::filesystem::path Content::Locate(std::string_view path) {
  // Absolute, because Files would place a relative path in the data folder.
  if (const auto found = Search(path)) return std::filesystem::absolute(*found);
  throw ContentError(fmt::format("{}: the file is missing", path));
}

std::string Content::Read(std::string_view path) {
  try {
    return Files::Read(Locate(path)).value_or("");
  } catch (const std::system_error& error) {
    throw ContentError(error.what());
  }
}

DataNode Content::Load(std::string_view path) {
  auto& parsed = PerRun<ParsedFiles>().byPath;
  if (const auto found = parsed.find(path); found != parsed.end()) return found->second;
  // A failed read or parse throws before the insert, so nothing is kept for that path.
  return parsed.emplace(path, DataNode::Parse(Read(path), std::string(path))).first->second;
}

std::vector<std::string> Content::List(std::string_view folder) {
  std::set<std::string> paths;
  for (const auto& root : Runtime::Current().Config().contentFolders) {
    std::error_code ignored;
    // A root without this folder yields no entries instead of throwing, and the set lists a name
    // found in two roots once.
    for (const auto& entry : std::filesystem::directory_iterator(root / folder, ignored)) {
      if (entry.is_regular_file()) paths.insert(std::filesystem::path(folder) / entry.path().filename());
    }
  }
  return {paths.begin(), paths.end()};
}
