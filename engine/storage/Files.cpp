/*
 * Reads, replaces and sets aside files on disk, with relative paths resolved against the run's
 * data folder. Read looks the file up, opens it and takes it whole; Replace builds a draft beside
 * the target and renames it over. Both call a per-run hook ahead of their stages, and a hook that
 * throws ends the work there. OpenFile owns a descriptor and turns failed system calls into
 * std::system_error with the path. SetAside moves a file and its journals to a free name, and
 * SetAsideWhatIsNoFile uses it on whatever is no plain file.
 */
#include "engine/storage/Files.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace fs = std::filesystem;

namespace {

// What a database keeps beside its file, and takes for its own when a file of its name appears again.
constexpr std::array<std::string_view, 3> kJournals{"-wal", "-shm", "-journal"};

// Extends the name itself, where the path's own / would begin a new element: save.db and -wal give
// save.db-wal.
fs::path WithSuffix(const fs::path& path, std::string_view suffix) { return path.string() += suffix; }

fs::path DamagedCopy(const fs::path& file, int number) {
  return WithSuffix(file, number == 1 ? ".damaged" : ".damaged." + std::to_string(number));
}

// A left-over journal alone also takes the name, or a database set aside there would meet a
// journal that is not its own.
bool IsTaken(const fs::path& name) {
  return fs::exists(name) || std::ranges::any_of(kJournals, [&](std::string_view journal) {
           return fs::exists(WithSuffix(name, journal));
         });
}

// Answers whether there was something to set aside.
bool SetAsideIfNoFile(const fs::path& name) {
  std::error_code unknown;
  // Follows links, so a link to a plain file stays where it is.
  const fs::file_status status = fs::status(name, unknown);
  if (!fs::exists(status) || fs::is_regular_file(status)) return false;
  Files::SetAside(name, fs::is_directory(status) ? "it is a folder" : "it is no plain file");
  return true;
}

struct StepHook {
  std::function<void(const fs::path&, Files::Step)> call = [](const fs::path&, Files::Step) {};
};

struct LookHook {
  std::function<void(const fs::path&, Files::Look)> call = [](const fs::path&, Files::Look) {};
};

class OpenFile {
 public:
  // open reads path_, so path_ must stay declared ahead of descriptor_. When Check throws here the
  // destructor does not run, and there is no descriptor to close.
  OpenFile(fs::path path, int flags)
      : path_(std::move(path)), descriptor_(open(path_.c_str(), flags | O_CLOEXEC, 0600)) {
    Check(descriptor_);
  }
  ~OpenFile() { close(descriptor_); }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;

  // A read cut short by a signal goes on; one that ends before the file's length does not count as its content.
  std::string ReadAll() const {
    std::string bytes;
    std::array<char, 16384> block;
    for (ssize_t count; (count = read(descriptor_, block.data(), block.size())) != 0;) {
      if (count < 0 && errno == EINTR) continue;
      bytes.append(block.data(), Check(count));
    }
    struct stat status{};
    Check(fstat(descriptor_, &status));
    if (std::cmp_not_equal(status.st_size, bytes.size())) {
      throw std::system_error(EIO, std::generic_category(), path_.string() + ": read short of its length");
    }
    return bytes;
  }
  // write may take only part of the bytes, so the loop goes on with the rest.
  void WriteAll(std::string_view bytes) const {
    while (!bytes.empty()) bytes.remove_prefix(Check(write(descriptor_, bytes.data(), bytes.size())));
  }
  void Sync() const {
    if (Runtime::Current().Config().syncToDisk) Check(fsync(descriptor_));
  }

 private:
  size_t Check(ssize_t result) const {
    if (result < 0) throw std::system_error(errno, std::generic_category(), path_.string());
    return result;
  }

  fs::path path_;
  int descriptor_;
};

}  // namespace

// An absolute path needs no run, as where a tool outside the game reads the services' files.
fs::path Files::Resolve(const fs::path& path) {
  return path.is_absolute() ? path : Runtime::Current().Config().dataFolder / path;
}

bool Files::Exists(const fs::path& path) { return fs::exists(Resolve(path)); }

std::optional<std::string> Files::Read(const fs::path& path) {
  const auto look = PerRun<LookHook>().call;
  look(path, Look::Stat);
  // A missing file gives none, but one that goes away before the open below throws.
  if (!Exists(path)) return std::nullopt;
  const OpenFile file(Resolve(path), O_RDONLY);
  look(path, Look::Read);
  return file.ReadAll();
}

// A folder can be opened read-only; it is the first read from it that fails with this code.
bool Files::IsAboutWhatLiesThere(const std::system_error& failure) {
  return failure.code() == std::errc::is_a_directory;
}

void Files::Replace(const fs::path& path, std::string_view bytes) {
  const fs::path target = Resolve(path), draft = target.string() + ".new";
  const auto before = PerRun<StepHook>().call;
  before(path, Step::Create);
  fs::create_directories(target.parent_path());
  // O_TRUNC clears a draft that an earlier failed try left behind.
  const OpenFile file(draft, O_WRONLY | O_CREAT | O_TRUNC);
  before(path, Step::Write);
  file.WriteAll(bytes);
  before(path, Step::Sync);
  // Must come before the rename: otherwise the new name could reach the disk ahead of its bytes,
  // and a crash could leave the file empty or cut short.
  file.Sync();
  before(path, Step::Rename);
  fs::rename(draft, target);
  // The new name is only safe once its folder is.
  OpenFile(target.parent_path(), O_RDONLY).Sync();
}

void Files::Remove(const fs::path& path) { fs::remove(Resolve(path)); }

void Files::SetAside(const fs::path& path, std::string_view why) {
  const fs::path file = Resolve(path);
  int number = 1;
  while (IsTaken(DamagedCopy(file, number))) ++number;
  const fs::path copy = DamagedCopy(file, number);
  fs::rename(file, copy);
  for (std::string_view journal : kJournals) {
    // The journals keep their suffix on the new name, save.db-wal becoming save.db.damaged-wal, so
    // the copy still has them beside it.
    if (fs::exists(WithSuffix(file, journal))) fs::rename(WithSuffix(file, journal), WithSuffix(copy, journal));
  }
  Log::Warning("{} is damaged ({}) and was set aside as {}", file.string(), why, copy.filename().string());
}

bool Files::SetAsideWhatIsNoFile(const fs::path& path) {
  const fs::path file = Resolve(path);
  bool found = SetAsideIfNoFile(file);
  // Uses |= rather than ||, so that every journal is looked at even after one was found.
  for (std::string_view journal : kJournals) found |= SetAsideIfNoFile(WithSuffix(file, journal));
  return found;
}

void Files::ReportStep(const fs::path& path, Step step) { PerRun<StepHook>().call(path, step); }

void Files::BeforeEachLook(std::function<void(const fs::path&, Look)> hook) {
  // An empty function brings back the default hook, since calling an empty std::function throws.
  PerRun<LookHook>() = hook ? LookHook{std::move(hook)} : LookHook{};
}

void Files::BeforeEachStep(std::function<void(const fs::path&, Step)> hook) {
  PerRun<StepHook>() = hook ? StepHook{std::move(hook)} : StepHook{};
}
