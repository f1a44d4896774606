#include <algorithm>
#include <ctime>
#include <ranges>

#include "engine/render/DrawList.h"
#include "game/level/data/LevelHolder.h"
#include "game/level/data/LevelManager.h"
#include "game/level/flow/GameManager.h"
#include "tools/playtest/commands/Commands.h"
#include "tools/playtest/phone/Phone.h"
#include "tools/playtest/phone/Popups.h"
#include "tools/playtest/phone/Shortcuts.h"
#include "tools/playtest/players/LevelPlay.h"

namespace {

constexpr int kLastLevel = 40;
constexpr int kGames = 3;

// The time that this thread has really run, so that a busy machine does not blur the figures.
double WorkMilliseconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

// Times the frames of a phone while it lives. What the player thinks between frames is not counted.
class Meter {
 public:
  Meter(Phone& phone, std::vector<double>& frames, size_t& mostDrawCalls) : phone_(phone) {
    phone.beforeFrame = [this] { start_ = WorkMilliseconds(); };
    phone.afterFrame = [&, this] {
      list_.Capture();
      frames.push_back(WorkMilliseconds() - start_);
      mostDrawCalls = std::max(mostDrawCalls, list_.batches.size());
    };
  }
  ~Meter() { phone_.beforeFrame = phone_.afterFrame = nullptr; }
  Meter(const Meter&) = delete;
  Meter& operator=(const Meter&) = delete;

 private:
  Phone& phone_;
  DrawList list_;
  double start_ = 0;
};

// The main level with the most on its board.
int BusiestLevel() {
  const Runtime reading({});
  const auto weight = [](int level) {
    const auto data = LevelManager::GetCurrentLevelData(level, 1);
    int sum = 0;
    for (const TileProperty& cell : data ? data->listTileProperties : std::vector<TileProperty>()) {
      if (cell.tileType != TileType::None)
        sum += cell.tileType == TileType::Obstacle || cell.isFrozen || cell.isHologram ? 3 : 1;
    }
    return sum;
  };
  return std::ranges::max(std::views::iota(1, kLastLevel + 1), {}, weight);
}

void PlayOnce(Phone& phone) {
  Player player(Player::Kind::Careful, phone.config.seed);
  if (LevelPlay(phone, player).PlayToEnd() == LevelPlay::Ending::Stuck) throw std::runtime_error("the level got stuck");
}

void ScrollMap(Phone& phone) {
  constexpr int kSwipes = 24;
  const Vec2 middle = phone.screenSize / 2.0f;
  for (int swipe = 0; swipe < kSwipes; ++swipe) {
    const Vec2 step(0, swipe < kSwipes / 2 ? -40 : 40);
    phone.Drag({middle, middle + step, middle + 2.0f * step, middle + 3.0f * step, middle + 4.0f * step});
    phone.Advance(0.7f);
  }
}

// From asking for the scene until its board and cards stand.
double LoadMilliseconds(Phone& phone, int level) {
  LevelHolder::Get().SelectMainLevel(level);
  const double start = WorkMilliseconds();
  Scenes::Load("GameScene");
  phone.WaitUntil([] { return GameManager::Instance && GameManager::Instance->isGameStarted; });
  return WorkMilliseconds() - start;
}

}  // namespace

int Bench() {
  const int level = BusiestLevel();
  Phone phone;
  std::vector<double> frames;
  size_t mostDrawCalls = 0;
  double gameSeconds = 0, workSeconds = 0;

  for (int game = 0; game < kGames; ++game, ++phone.config.seed) {
    Shortcuts::OpenLevel(phone, level);
    const double played = phone.SecondsPlayed(), start = WorkMilliseconds();
    PlayOnce(phone);
    gameSeconds += phone.SecondsPlayed() - played;
    workSeconds += (WorkMilliseconds() - start) / 1e3;

    Shortcuts::OpenLevel(phone, level);
    const Meter meter(phone, frames, mostDrawCalls);
    PlayOnce(phone);
  }

  Shortcuts::OpenMenu(phone, kLastLevel);
  phone.Advance(4);
  for (const auto popup : {PanelPopupType::ValentinesOffer, PanelPopupType::ValentinesDayMap}) {
    if (Popups::Open(popup)) Popups::Tap(phone, popup, "Close");
  }
  {
    const Meter meter(phone, frames, mostDrawCalls);
    ScrollMap(phone);
  }
  const double load = LoadMilliseconds(phone, level);

  if (!phone.Exceptions().empty()) throw std::runtime_error(phone.Exceptions().front());
  std::ranges::sort(frames);
  fmt::print("level {} and the map: {} frames, median {:.3f} ms, longest {:.3f} ms\n", level, frames.size(),
             frames[frames.size() / 2], frames.back());
  fmt::print(R"({{"frame_ms_p99": {:.3f}, "draw_calls_max": {}, "times_real_time": {:.0f}, "level_load_ms": {:.1f}}})"
             "\n",
             frames[frames.size() * 99 / 100], mostDrawCalls, gameSeconds / workSeconds, load);
  return 0;
}
