#include <cctype>
#include <ctime>
#include <fstream>
#include <iostream>
#include <random>
#include <thread>

#include <malloc.h>

#include "app/Options.h"
#include "backends/desktop/KeptPicture.h"
#include "backends/desktop/Renderer.h"
#include "backends/desktop/Speaker.h"
#include "backends/desktop/Window.h"
#include "backends/sandbox/Sandbox.h"
#include "engine/core/Runtime.h"
#include "engine/render/RepaintRegion.h"
#include "scenes/AllScenes.h"

namespace {

using Ticks = std::chrono::steady_clock;
constexpr auto kFrameTime = std::chrono::microseconds(16'667);

void RequireWritable(const std::filesystem::path& folder) {
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  if (!std::ofstream(folder / ".writable")) throw std::runtime_error("cannot write to the folder " + folder.string());
  std::filesystem::remove(folder / ".writable", ignored);
}

DateTime LocalTime() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  return DateTime(std::chrono::floor<TimeSpan>(now.time_since_epoch()) + std::chrono::seconds(local.tm_gmtoff));
}

std::string Capitalised(std::string text) {
  if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  return text;
}

RuntimeConfig Configure(const Options& options) {
  return {.dataFolder = options.dataFolder,
          .seed = std::random_device()(),
          .systemLocale = Window::SystemLocale(),
          .clock = LocalTime,
          .developer = options.developer,
          .log = [everything = options.developer](const Log::Line& line) {
            // A content failure gets its one line when the program ends.
            if (line.text == Runtime::Current().ContentFailure()) return;
            if (everything || line.level >= Log::Level::Error) std::cerr << line.text << '\n';
          }};
}

void RunFrames(Runtime& runtime, Sandbox& sandbox, Window& window) {
  Renderer renderer(window.ShowsParts() ? Renderer::Keeper::Window : Renderer::Keeper::OwnFramebuffer);
  Speaker speaker;
  DrawList shown, next;
  RepaintRegion region;
  KeptPicture kept;
  Ticks::time_point previous = Ticks::now(), due = previous;
  while (!runtime.WantsToQuit()) {
    const bool wasMinimised = window.IsMinimised();
    window.PumpEvents();
    if (window.IsMinimised() != wasMinimised) sandbox.SetPaused(!wasMinimised);
    const Ticks::time_point now = Ticks::now();
    runtime.Frame(std::chrono::duration<float>(now - std::exchange(previous, now)).count());
    if (!runtime.ContentFailure().empty()) throw std::runtime_error(runtime.ContentFailure());
    speaker.Update();

    if (!window.IsMinimised()) {
      next.Capture();
      // A damaged window is given the kept picture again, and only what changed in the list is painted anew.
      if (window.TakeNewBackBuffer()) kept.Forget();
      const bool damaged = window.TakeDamage();
      if (damaged || next != shown) {
        std::swap(shown, next);
        const glm::ivec2 pixels = window.Pixels();
        const FrameWork work = kept.Next(pixels, region.Next(shown, pixels, renderer.Covers(shown, pixels)), damaged);
        renderer.Draw(shown, pixels, work.paint);
        window.Present(work.show);
      }
    }
    // A late frame is not made up for by hurrying the next ones.
    due = std::max(due + kFrameTime, Ticks::now());
    std::this_thread::sleep_until(due);
  }
}

void Play(Options options) {
  // Decoding a picture or a tune takes megabytes for a moment; with this they go back to the system afterwards.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
  // Both outlive the run.
  std::optional<Window> window;
  std::optional<Sandbox> sandbox;
  // The run holds the data folder before anything is written there, so a second game on it ends having written none.
  Runtime runtime(Configure(options));
  RequireWritable(options.dataFolder);
  RequireWritable(options.services.servicesFolder);
  window.emplace("Tamrel Dumo");
  options.services.copyToClipboard = Window::CopyToClipboard;
  options.services.openUrl = Window::OpenAddress;
  sandbox.emplace(runtime, options.services);
  StartGame();
  RunFrames(runtime, *sandbox, *window);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    auto options = ReadOptions(argc, argv);
    if (const int* exitCode = std::get_if<int>(&options)) return *exitCode;
    Play(std::get<Options>(std::move(options)));
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "tamrel-dumo: " << error.what() << '\n';
    Window::ShowError("Tamrel Dumo", Capitalised(error.what()) + '.');
    return 1;
  }
}
