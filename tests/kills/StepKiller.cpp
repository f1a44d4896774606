// Put before a program with LD_PRELOAD, this counts the steps by which it makes a change to a file last: every rename,
// every sync, and every write into a file, the pages of a database among them. With KILL_BEFORE_STEP=N it kills the
// program with SIGKILL just before the Nth, as a phone that dies there would; with FAIL_FROM_STEP=N and FAILING_STEPS=K
// the Nth step and the K-1 after it fail with ENOSPC and change nothing, as on a full disk; with STEP_COUNT_FILE it
// writes there how many steps the program took, when it ends by itself; with STEP_LOG_FILE it writes there the number,
// the kind (rename, sync or write) and the file of each step as it comes. The standard streams do not count.

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

namespace {

std::atomic<long> steps{0};

long Setting(const char* name) {
  const char* text = std::getenv(name);
  return text ? std::atol(text) : 0;
}

template <class Function>
Function* Next(const char* name) {
  return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

std::string PathOf(int descriptor) {
  char path[4096];
  const ssize_t length = readlink(("/proc/self/fd/" + std::to_string(descriptor)).c_str(), path, sizeof path);
  return length > 0 ? std::string(path, static_cast<size_t>(length)) : std::string();
}

// Past the counting, so that the log takes no step itself.
void Note(long step, const char* kind, const std::string& path) {
  static const int log = [] {
    const char* file = std::getenv("STEP_LOG_FILE");
    return file ? open(file, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644) : -1;
  }();
  if (log < 0) return;
  static auto* const write = Next<ssize_t(int, const void*, size_t)>("write");
  const std::string line = std::to_string(step) + ' ' + kind + ' ' + path + '\n';
  write(log, line.data(), line.size());
}

// Answers whether the step is to fail.
bool Step(const char* kind, const std::string& path) {
  static const long killBefore = Setting("KILL_BEFORE_STEP");
  static const long failFrom = Setting("FAIL_FROM_STEP");
  static const long failing = Setting("FAILING_STEPS");
  const long step = ++steps;
  if (step > 0) Note(step, kind, path);
  if (step == killBefore) raise(SIGKILL);
  if (failFrom <= 0 || step < failFrom || step >= failFrom + failing) return false;
  errno = ENOSPC;
  return true;
}

bool IsFile(int descriptor) {
  struct stat status{};
  return descriptor > STDERR_FILENO && fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
}

struct Report {
  Report() = default;
  Report(const Report&) = delete;
  Report& operator=(const Report&) = delete;
  ~Report() {
    const char* file = std::getenv("STEP_COUNT_FILE");
    if (!file) return;
    const long taken = steps.exchange(-1000000);
    if (FILE* out = std::fopen(file, "w")) {
      std::fprintf(out, "%ld\n", taken);
      std::fclose(out);
    }
  }
} report;

}  // namespace

#define FORWARD(name, signature, ...)               \
  static auto* const next = Next<signature>(#name); \
  return next(__VA_ARGS__)

// A step that fails answers -1, as the call itself would.
#define STEP(isStep, kind, path) \
  if ((isStep) && Step(kind, path)) return -1

extern "C" {

int rename(const char* from, const char* to) {
  STEP(true, "rename", to);
  FORWARD(rename, int(const char*, const char*), from, to);
}

int renameat(int fromFolder, const char* from, int toFolder, const char* to) {
  STEP(true, "rename", to);
  FORWARD(renameat, int(int, const char*, int, const char*), fromFolder, from, toFolder, to);
}

int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags) {
  STEP(true, "rename", to);
  FORWARD(renameat2, int(int, const char*, int, const char*, unsigned), fromFolder, from, toFolder, to, flags);
}

int fsync(int descriptor) {
  STEP(true, "sync", PathOf(descriptor));
  FORWARD(fsync, int(int), descriptor);
}

int fdatasync(int descriptor) {
  STEP(true, "sync", PathOf(descriptor));
  FORWARD(fdatasync, int(int), descriptor);
}

ssize_t write(int descriptor, const void* bytes, size_t count) {
  STEP(IsFile(descriptor), "write", PathOf(descriptor));
  FORWARD(write, ssize_t(int, const void*, size_t), descriptor, bytes, count);
}

ssize_t writev(int descriptor, const iovec* parts, int count) {
  STEP(IsFile(descriptor), "write", PathOf(descriptor));
  FORWARD(writev, ssize_t(int, const iovec*, int), descriptor, parts, count);
}

ssize_t pwrite(int descriptor, const void* bytes, size_t count, off_t offset) {
  STEP(IsFile(descriptor), "write", PathOf(descriptor));
  FORWARD(pwrite, ssize_t(int, const void*, size_t, off_t), descriptor, bytes, count, offset);
}

ssize_t pwrite64(int descriptor, const void* bytes, size_t count, off64_t offset) {
  STEP(IsFile(descriptor), "write", PathOf(descriptor));
  FORWARD(pwrite64, ssize_t(int, const void*, size_t, off64_t), descriptor, bytes, count, offset);
}

}  // extern "C"
