// Put before a program with LD_PRELOAD, this counts the steps by which it makes a change to a file last: every rename,
// every sync, and every write into a file, the pages of a database among them. With KILL_BEFORE_STEP=N it kills the
// program with SIGKILL just before the Nth, as a phone that dies there would; with STEP_COUNT_FILE it writes there how
// many steps the program took, when it ends by itself. The standard streams do not count.

#include <atomic>
#include <cstdio>
#include <cstdlib>

#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

namespace {

std::atomic<long> steps{0};

long KillBefore() {
  static const long number = [] {
    const char* text = std::getenv("KILL_BEFORE_STEP");
    return text ? std::atol(text) : 0;
  }();
  return number;
}

void Step() {
  if (++steps == KillBefore()) raise(SIGKILL);
}

bool IsFile(int descriptor) {
  struct stat status{};
  return descriptor > STDERR_FILENO && fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
}

template <class Function>
Function* Next(const char* name) {
  return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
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

extern "C" {

int rename(const char* from, const char* to) {
  Step();
  FORWARD(rename, int(const char*, const char*), from, to);
}

int renameat(int fromFolder, const char* from, int toFolder, const char* to) {
  Step();
  FORWARD(renameat, int(int, const char*, int, const char*), fromFolder, from, toFolder, to);
}

int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags) {
  Step();
  FORWARD(renameat2, int(int, const char*, int, const char*, unsigned), fromFolder, from, toFolder, to, flags);
}

int fsync(int descriptor) {
  Step();
  FORWARD(fsync, int(int), descriptor);
}

int fdatasync(int descriptor) {
  Step();
  FORWARD(fdatasync, int(int), descriptor);
}

ssize_t write(int descriptor, const void* bytes, size_t count) {
  if (IsFile(descriptor)) Step();
  FORWARD(write, ssize_t(int, const void*, size_t), descriptor, bytes, count);
}

ssize_t writev(int descriptor, const iovec* parts, int count) {
  if (IsFile(descriptor)) Step();
  FORWARD(writev, ssize_t(int, const iovec*, int), descriptor, parts, count);
}

ssize_t pwrite(int descriptor, const void* bytes, size_t count, off_t offset) {
  if (IsFile(descriptor)) Step();
  FORWARD(pwrite, ssize_t(int, const void*, size_t, off_t), descriptor, bytes, count, offset);
}

ssize_t pwrite64(int descriptor, const void* bytes, size_t count, off64_t offset) {
  if (IsFile(descriptor)) Step();
  FORWARD(pwrite64, ssize_t(int, const void*, size_t, off64_t), descriptor, bytes, count, offset);
}

}  // extern "C"
