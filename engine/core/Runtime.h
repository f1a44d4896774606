#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/storage/FolderLock.h"

// The folder "content" beside the running program.
std::filesystem::path BakedContentFolder();

struct RuntimeConfig {
  std::filesystem::path dataFolder;
  // Searched in order, so a test can lay its own files over the game's.
  std::vector<std::filesystem::path> contentFolders{BakedContentFolder()};
  uint64_t seed = 1;
  std::string systemLocale = "en";
  // The wall clock. Without one it starts at `startTime` and advances with the frames.
  std::function<DateTime()> clock;
  DateTime startTime = std::chrono::local_days(std::chrono::year(2026) / 3 / 2) + std::chrono::hours(12);
  // Off where nobody pulls the plug and speed matters.
  bool syncToDisk = true;
  bool developer = false;
  std::function<void(const Log::Line&)> log;
};

// One run of the game: time, chance, files, services and all static state. A run is a function of its config and of
// what is fed to it between frames. One exists at a time; the next one starts clean. A run holds its data folder from
// its start to its end, and no other run, in this process or another, may start on it meanwhile.
class Runtime {
 public:
  // Throws FolderInUse, having written nothing, when another run holds the data folder.
  explicit Runtime(RuntimeConfig config);
  // Ends the run as a kill would: no hook runs and nothing more is saved. The data folder is free again afterwards.
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  static Runtime& Current();
  static bool Exists();
  const RuntimeConfig& Config() const { return config_; }

  // Input, answers, start hooks, frame hooks, routines, animation, late hooks, layout, end-of-frame waits, destruction.
  void Frame(float realSeconds);

  // Runs `answer` in the next frame, in the order of the calls. Services and the loader answer through this.
  void Post(std::function<void()> answer);
  // Runs `poll` in every frame, ahead of the answers.
  void EachFrame(std::function<void()> poll);

  void JumpClock(TimeSpan by);
  void Quit() { wantsToQuit_ = true; }
  bool WantsToQuit() const { return wantsToQuit_; }

  // How many exceptions have ended a routine or a handler, and the first of them.
  int ExceptionCount() const { return exceptionCount_; }
  const std::string& FirstException() const { return firstException_; }
  // Set once a content file has turned out missing or malformed; the program cannot go on.
  const std::string& ContentFailure() const { return contentFailure_; }

  // Makes `service` the answer to Service<Interface>() for this run.
  template <class Interface>
  void Provide(std::shared_ptr<Interface> service) {
    Store(SlotOf<Interface>(), std::move(service));
  }

 private:
  template <class T>
  friend T& PerRun();
  template <class T>
  friend T& Service();
  friend void Log::Write(Log::Level level, std::string text);
  friend void Log::CurrentException();

  static size_t NewSlot();
  template <class T>
  static size_t SlotOf() {
    static const size_t slot = NewSlot();
    return slot;
  }
  void* Find(size_t slot) const { return slot < slots_.size() ? slots_[slot] : nullptr; }
  void* Store(size_t slot, std::shared_ptr<void> value);
  [[noreturn]] static void ThrowNoService(const std::type_info& type);
  void DeliverAnswers(std::vector<std::function<void()>> answers);

  RuntimeConfig config_;
  // Taken before anything else, and let go after everything.
  FolderLock folderLock_{config_.dataFolder};
  std::vector<void*> slots_;
  std::vector<std::shared_ptr<void>> owned_;
  std::vector<std::function<void()>> answers_, polls_;
  int exceptionCount_ = 0;
  std::string firstException_, contentFailure_;
  bool wantsToQuit_ = false;
};

// The run's one T, made at first use. This is the only home for state that would otherwise be static.
template <class T>
T& PerRun() {
  Runtime& runtime = Runtime::Current();
  void* value = runtime.Find(Runtime::SlotOf<T>());
  return *static_cast<T*>(value ? value : runtime.Store(Runtime::SlotOf<T>(), std::make_shared<T>()));
}

// The implementation of a platform interface that the program chose for this run.
template <class Interface>
Interface& Service() {
  void* service = Runtime::Current().Find(Runtime::SlotOf<Interface>());
  if (!service) Runtime::ThrowNoService(typeid(Interface));
  return *static_cast<Interface*>(service);
}
