/*
 * Measures how much work the game costs on its heaviest main level and on the map. One phone plays
 * several games, scrolls the map, loads the level once more and then has its repainted area
 * measured in three situations. The meters hang on the phone's frame hooks and clear them when
 * destroyed, so their scopes must not overlap. Work is counted in processor time of this thread,
 * and the results end in a line of JSON.
 */
#include <algorithm>
#include <ctime>
#include <numeric>
#include <ranges>

#include "engine/render/DrawList.h"
#include "engine/render/RepaintRegion.h"
#include "game/foundation/panels/PanelManager.h"
#include "game/level/data/LevelHolder.h"
#include "game/level/data/LevelManager.h"
#include "game/level/flow/GameManager.h"
#include "game/meta/store/LimitedTimeOffer.h"
#include "tools/playtest/commands/Commands.h"
#include "tools/playtest/phone/Phone.h"
#include "tools/playtest/phone/Popups.h"
#include "tools/playtest/phone/RepaintCheck.h"
#include "tools/playtest/phone/Shortcuts.h"
#include "tools/playtest/players/LevelPlay.h"

namespace {

constexpr int kLastLevel = 40;
constexpr int kGames = 3;
// The window of a small phone, in which the share of the picture that each frame repaints is counted.
constexpr Vec2 kPhoneWindow{434, 942};
constexpr float kShareSeconds = 4;

// The time that this thread has really run, so that a busy machine does not blur the figures.
double WorkMilliseconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

// Times the frames of a phone while it lives, with the picture taken and compared as the program does. What the
// player thinks between frames is not counted.
class Meter {
 public:
  Meter(Phone& phone, const SoftwareCovers& covers, std::vector<double>& frames, size_t& mostDrawCalls)
      : phone_(phone), covers_(covers) {
    // The hooks keep a pointer to this meter and references to the caller's results, which must
    // outlive it. This is also why a meter cannot be copied.
    phone.beforeFrame = [this] { start_ = WorkMilliseconds(); };
    phone.afterFrame = [&, this] {
      list_.Capture();
      const glm::ivec2 pixels = Camera::Main().screenSize;
      // The region lives as long as the meter, so that each draw list is compared with the one
      // before it.
      region_.Next(list_, pixels, covers_(list_, pixels));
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
  RepaintRegion region_;
  const SoftwareCovers& covers_;
  double start_ = 0;
};

// Follows the draw lists of a phone while it lives, and counts the share of the window that each frame repaints.
class ShareMeter {
 public:
  ShareMeter(Phone& phone, const SoftwareCovers& covers)
      : phone_(phone), covers_(covers), pixels_(Camera::Main().screenSize) {
    // The picture as it stands is taken in first, so the first counted frame is compared with it
    // and not with nothing. The size is read once, so the window must not change while the meter
    // lives.
    list_.Capture();
    region_.Next(list_, pixels_, covers_(list_, pixels_));
    phone.afterFrame = [this] {
      list_.Capture();
      shares_.push_back(RepaintRegion::Share(region_.Next(list_, pixels_, covers_(list_, pixels_)), pixels_));
    };
  }
  ~ShareMeter() { phone_.afterFrame = nullptr; }
  ShareMeter(const ShareMeter&) = delete;
  ShareMeter& operator=(const ShareMeter&) = delete;

  double Mean() const {
    // With no frames the divisor is 1 and the mean is 0.
    return std::accumulate(shares_.begin(), shares_.end(), 0.0) / std::max<size_t>(shares_.size(), 1);
  }

 private:
  Phone& phone_;
  const SoftwareCovers& covers_;
  glm::ivec2 pixels_;
  DrawList list_;
  RepaintRegion region_;
  std::vector<double> shares_;
};

// The main level with the most on its board.
int BusiestLevel() {
  const Runtime reading({});
  // A plain cell weighs 1, and an obstacle, frozen or hologram cell weighs 3, even if more than
  // one of these holds. Twenty plain and four frozen cells weigh 32. A level without data weighs
  // 0.
  const auto weight = [](int level) {
    const auto data = LevelManager::GetCurrentLevelData(level, 1);
    int sum = 0;
    for (const TileProperty& cell : data ? data->listTileProperties : std::vector<TileProperty>()) {
      if (cell.tileType != TileType::None)
        sum += cell.tileType == TileType::Obstacle || cell.isFrozen || cell.isHologram ? 3 : 1;
    }
    return sum;
  };
  // Of equally heavy levels the lowest number wins, as ranges::max returns the first.
  return std::ranges::max(std::views::iota(1, kLastLevel + 1), {}, weight);
}

void PlayOnce(Phone& phone) {
  // The player is seeded from the phone's own setting, so the same seed goes to both.
  Player player(Player::Kind::Careful, phone.config.seed);
  if (LevelPlay(phone, player).PlayToEnd() == LevelPlay::Ending::Stuck) throw std::runtime_error("the level got stuck");
}

void ScrollMap(Phone& phone) {
  constexpr int kSwipes = 24;
  const Vec2 middle = phone.screenSize / 2.0f;
  for (int swipe = 0; swipe < kSwipes; ++swipe) {
    // The first twelve swipes go one way and the other twelve go back, each 160 units long in four
    // steps.
    const Vec2 step(0, swipe < kSwipes / 2 ? -40 : 40);
    phone.Drag({middle, middle + step, middle + 2.0f * step, middle + 3.0f * step, middle + 4.0f * step});
    phone.Advance(0.7f);
  }
}

// From asking for the scene until its board and cards stand.
double LoadMilliseconds(Phone& phone, int level) {
  // The level is chosen before the clock starts. The frames run while waiting count towards the
  // load.
  LevelHolder::Get().SelectMainLevel(level);
  const double start = WorkMilliseconds();
  Scenes::Load("GameScene");
  phone.WaitUntil([] { return GameManager::Instance && GameManager::Instance->isGameStarted; });
  return WorkMilliseconds() - start;
}

struct RepaintShares {
  double mapWithOffer = 0, levelWaiting = 0, serving = 0;
};

// On the map with the seasonal offer open, in a level that waits for the player, and while serves play out.
RepaintShares MeasureRepaintShares(Phone& phone, const SoftwareCovers& covers, int level) {
  constexpr int kServes = 4;
  RepaintShares shares;
  // The window stays this size for the rest of the run, so the frame timings have to be taken
  // earlier.
  phone.screenSize = kPhoneWindow;
  Shortcuts::OpenMenu(phone);
  phone.WaitUntil([] { return LimitedTimeOffer::Instance->IsLoaded(); });
  PanelManager::Instance->OpenPopup(PanelPopupType::ValentinesOffer);
  if (!Popups::Await(phone, PanelPopupType::ValentinesOffer)) throw std::runtime_error("the offer did not open");
  // Time for the opening to settle, so that it does not count towards the share of a standing
  // screen.
  phone.Advance(2);
  {
    // The block ends this meter before the next screen is opened, so loading that screen is not
    // counted.
    const ShareMeter meter(phone, covers);
    phone.Advance(kShareSeconds);
    shares.mapWithOffer = meter.Mean();
  }

  Shortcuts::OpenLevel(phone, level);
  phone.WaitUntil(LevelPlay::IsMyTurn);
  phone.Advance(2);
  {
    const ShareMeter meter(phone, covers);
    phone.Advance(kShareSeconds);
    shares.levelWaiting = meter.Mean();
  }

  Player player(Player::Kind::Careful, phone.config.seed);
  LevelPlay play(phone, player);
  const ShareMeter meter(phone, covers);
  for (int serve = 0; serve < kServes; ++serve) {
    // Stops early if the level ends; the mean then covers the moves made so far.
    if (play.PlayMove() != LevelPlay::Ending::None) break;
  }
  shares.serving = meter.Mean();
  return shares;
}

}  // namespace

int Bench() {
  const int level = BusiestLevel();
  const SoftwareCovers covers;
  Phone phone;
  std::vector<double> frames;
  size_t mostDrawCalls = 0;
  double gameSeconds = 0, workSeconds = 0;

  // The seed goes up after each game, so the games differ from one another.
  for (int game = 0; game < kGames; ++game, ++phone.config.seed) {
    Shortcuts::OpenLevel(phone, level);
    // This play runs without a meter, so that taking and comparing pictures does not slow the
    // figure for game time against work. The level is then opened and played again with the same
    // seed to time its frames.
    const double played = phone.SecondsPlayed(), start = WorkMilliseconds();
    PlayOnce(phone);
    gameSeconds += phone.SecondsPlayed() - played;
    workSeconds += (WorkMilliseconds() - start) / 1e3;

    Shortcuts::OpenLevel(phone, level);
    const Meter meter(phone, covers, frames, mostDrawCalls);
    PlayOnce(phone);
  }

  Shortcuts::OpenMenu(phone, kLastLevel);
  phone.Advance(4);
  // Either of these popups may have opened over the map and would take the swipes, so they are
  // closed first.
  for (const auto popup : {PanelPopupType::ValentinesOffer, PanelPopupType::ValentinesDayMap}) {
    if (Popups::Open(popup)) Popups::Tap(phone, popup, "Close");
  }
  {
    const Meter meter(phone, covers, frames, mostDrawCalls);
    ScrollMap(phone);
  }
  const double load = LoadMilliseconds(phone, level);
  const RepaintShares shares = MeasureRepaintShares(phone, covers, level);
  // A run that met an exception prints no figures.
  if (!phone.Exceptions().empty()) throw std::runtime_error(phone.Exceptions().front());
  // The median, the longest frame and the 99th percentile are all read by position, which needs
  // sorted times. Of 5000 frames, the last of these is the one at index 4950.
  std::ranges::sort(frames);
  fmt::print("level {} and the map: {} frames, median {:.3f} ms, longest {:.3f} ms\n", level, frames.size(),
             frames[frames.size() / 2], frames.back());
  fmt::print("repaint share in a {}x{} window: the map with the offer open, a level waiting, serving\n", kPhoneWindow.x,
             kPhoneWindow.y);
  // Game time is divided by work time: 90 seconds played in 1.5 seconds of work print as 60.
  fmt::print(R"({{"frame_ms_p99": {:.3f}, "draw_calls_max": {}, "times_real_time": {:.0f}, "level_load_ms": {:.1f}, )"
             R"("repaint_share": [{:.3f}, {:.3f}, {:.3f}]}})"
             "\n",
             frames[frames.size() * 99 / 100], mostDrawCalls, gameSeconds / workSeconds, load, shares.mapWithOffer,
             shares.levelWaiting, shares.serving);
  return 0;
}
