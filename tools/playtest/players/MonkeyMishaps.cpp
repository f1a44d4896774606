/*
 * Draws what goes wrong around the game: kills, clock jumps, uneven frames, failing services,
 * pauses and pushes. Some of it takes effect at once, while kills and frame rates are merely
 * stored here and carried out by AfterFrame. Service faults are kept in the monkey, not in the
 * phone, so that ApplyServices can hand them over again after a restart.
 */
#include <fmt/format.h>

#include "engine/core/EnumNames.h"
#include "tools/playtest/players/Monkey.h"

void Monkey::PlanAKill() {
  const float delay = AnyOf(std::array{0.3f, 4.0f, 30.0f});
  // A new plan replaces the one before. With a delay of 30 drawn at 100 s, the kill falls
  // somewhere between 100 s and 130 s.
  killAt_ = phone_.SecondsPlayed() + random_.Range(0.0f, delay);
}

void Monkey::JumpClock() {
  constexpr int kHour = 3600, kDay = 24 * kHour;
  // Repeated entries make a choice likelier, here three in nine for an hour. The largest, 800
  // days, is 69,120,000 seconds and fits an int.
  const int most = AnyOf(std::array{90, 90, kHour, kHour, kHour, kDay, kDay, 20 * kDay, 800 * kDay});
  const int seconds = random_.Range(-most, most);
  Note(fmt::format("clock {:+} s", seconds));
  Runtime::Current().JumpClock(std::chrono::seconds(seconds));
}

void Monkey::ChangeFrameRate() {
  const int rate = AnyOf(std::array{60, 60, 30, 30, 20, 8, 144});
  frameSeconds_ = 1.0f / static_cast<float>(rate);
  stutters_ = Chance(0.4f);
  Note(fmt::format("{} frames a second{}", rate, stutters_ ? " with stutters" : ""));
}

void Monkey::ChangeServices() {
  if (Chance(0.3f)) {
    Note("all services work");
    faults_.clear();
    phone_.services.offline = false;
  } else if (Chance(0.2f)) {
    phone_.services.offline = !phone_.services.offline;
    Note(phone_.services.offline ? "offline" : "online");
  } else {
    const SandboxService service = AnyOf(EnumValues<SandboxService>());
    // Faults pile up over several calls, one for each service, until the first branch clears them.
    faults_[service] = AnyOf(std::array{Fault::Fail, Fault::Stall, Fault::Rubbish});
    Note(fmt::format("{} {}", EnumName(service), EnumName(faults_[service])));
  }
  if (phone_.IsRunning()) ApplyServices();
}

void Monkey::ApplyServices() {
  phone_.Services().SetOffline(phone_.services.offline);
  // Looking up a service without an entry adds one with the zero value, which is sent as well.
  // That is how clearing the map also replaces faults that were sent earlier.
  for (const auto service : EnumValues<SandboxService>()) phone_.Services().SetFault(service, faults_[service]);
}

// The game rightly waits for a payment for as long as it takes, so the store has to answer in the end.
void Monkey::LetTheStoreAnswer() {
  // Failures and rubbish stay, since those are answers too.
  if (faults_[SandboxService::Store] == Fault::Stall) faults_[SandboxService::Store] = Fault::None;
  ApplyServices();
}

void Monkey::SendToBackground() {
  Note("background");
  phone_.Services().SetPaused(true);
  // Lets the game run while paused before the clock moves on, by up to 1799 seconds.
  phone_.Frames();
  Runtime::Current().JumpClock(std::chrono::seconds(random_.Range(0, 1800)));
  phone_.Services().SetPaused(false);
}

void Monkey::SendAPush() {
  Note("push");
  phone_.Services().Deliver(AnyOf(std::array{
      R"({"additionalData": {"defaultAction": "coin_100,heart_2"}})",
      R"({"actionId": "coin_-900,heart_-9"})",
      R"({"link": "tamreldumo://open?valentine2022"})",
      R"({"link": "nonsense"})",
  }));
}
