/*
 * Moves configuration values through three places: the server's file, the phone's fetched copy and
 * the active values in memory. Fetch does the first step and Activate the second, so a fetched
 * value is not seen until it is activated. Value looks among the active ones first and then among
 * the defaults. The constructor writes a first file where there is none.
 */
#include "backends/sandbox/cloud/SandboxRemoteConfig.h"

#include "backends/sandbox/core/Json.h"
#include "backends/sandbox/core/TimeText.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace {

constexpr char kFetched[] = "remote values";

// A seasonal event and an offer that both run for two weeks from now, and ads that double tips and trophy rewards.
Json FirstValues() {
  Json values = Json::parse(R"({
    "adRewardData": {"endgameTip": 2, "questComplete": 2, "powerUpMouth": 1, "powerUpPan": 1, "powerUpHat": 1,
                     "supportJoker": 1, "supportBomb": 1, "extraOrder": 1, "heart": 1, "wheel": 1},
    "eventDates": [{"eventName": "ValentinesDay2022"}],
    "limitedTimeIAPOffers": [{
      "iapId": "OFFER_VALENTINE", "offerTypeInfo": "Valentine", "fakeIapId": "C_PACK_T10",
      "payouts": [{"type": "heart_h", "quantity": 3}, {"type": "coin", "quantity": 4000},
                  {"type": "powerup_mouth", "quantity": 5}]
    }]
  })");
  const DateTime start = Time::Now();
  const DateTime end = start + std::chrono::days(14);
  // Cuts the text at its last colon, so a time that ends in 10:20:30 ends in 10:20.
  const auto toTheMinute = [](const std::string& text) { return text.substr(0, text.rfind(':')); };
  // The update merges into the entry parsed above, so its name stays beside the new dates.
  values["eventDates"][0].update({{"startDateTime", TimeText(start, '/')}, {"endDateTime", TimeText(end, '/')}});
  values["limitedTimeIAPOffers"][0].update(
      {{"start", toTheMinute(TimeText(start))}, {"end", toTheMinute(TimeText(end))}});
  return values;
}

void Store(const std::filesystem::path& file, const Json& values) { Files::Replace(file, JsonText(values, 2) + '\n'); }

}  // namespace

SandboxRemoteConfig::SandboxRemoteConfig(Switchboard& board)
    : board_(board), file_(board.config.servicesFolder / "remote-config.json") {
  // A file that exists is left alone, with whatever values were set in it.
  if (Files::Exists(file_)) return;
  try {
    // Of two games that start at once, one writes the file.
    board_.server.Update("remote configuration lock", [this](Json&) {
      // Asked again inside the update, for another game may have written the file since the first
      // look.
      if (!Files::Exists(file_)) Store(file_, FirstValues());
    });
  } catch (const std::exception& error) {  // on a full disk, say; the next start writes it
    Log::Warning("Remote configuration => {} was not written: {}", file_.string(), error.what());
  }
}

void SandboxRemoteConfig::SetDefaults(std::map<std::string, std::string> defaults, Callback<Outcome> onSet) {
  // Replaced at once, before the answer and whatever its fault.
  defaults_ = std::move(defaults);
  board_.Answer(SandboxService::RemoteConfig, "defaults", [onSet](Fault fault) { onSet(OutcomeOf(fault)); });
}

// The expiry is not used, so each fetch reads the file again. Only Fail stops it; under Rubbish
// the download goes on, and the spoilt values come with Activate.
void SandboxRemoteConfig::Fetch(TimeSpan /*cacheExpiry*/, Callback<Outcome> onFetched) {
  board_.AnswerOnline(SandboxService::RemoteConfig, "fetch",
                      [=, this](Fault fault) { onFetched(fault == Fault::Fail ? Outcome::Faulted : Download()); });
}

Outcome SandboxRemoteConfig::Download() {
  const Json values = ParseJson(Files::Read(file_).value_or(""));
  // Checked before the phone's copy is touched, so a broken file leaves the values fetched last in
  // place.
  if (!values.is_object()) {
    Log::Warning("Remote configuration => {} holds no JSON object", file_.string());
    return Outcome::Faulted;
  }
  return board_.phone.TryPut(kFetched, values) ? Outcome::Completed : Outcome::Faulted;
}

void SandboxRemoteConfig::Activate(Callback<Outcome> onActivated) {
  board_.Answer(SandboxService::RemoteConfig, "activate", [=, this](Fault fault) {
    if (fault == Fault::None) {
      // Read from the phone and not from memory, so values fetched in an earlier run can be
      // activated without a new fetch.
      const Json fetched = board_.phone.Get(kFetched);
      // Laid over what is active already: a fetched key replaces its old value, and the other keys
      // stay.
      for (const auto& [key, value] : fetched.items()) active_[key] = PlainText(value);
    } else if (fault == Fault::Rubbish) {
      // Spoils the keys that have a default. Any other fault leaves the active values as they
      // were.
      for (const auto& [key, value] : defaults_) active_[key] = kRubbish;
    }
    onActivated(OutcomeOf(fault));
  });
}

std::optional<std::string> SandboxRemoteConfig::Value(const std::string& key) const {
  for (const auto* values : {&active_, &defaults_}) {
    if (const auto found = values->find(key); found != values->end()) return found->second;
  }
  return std::nullopt;
}

void SandboxRemoteConfig::SetServerValue(const std::string& key, const std::string& json) {
  Json values = ParseJson(Files::Read(file_).value_or(""));
  // Text that is not JSON is kept as a string: 5 is stored as a number, hello as "hello". The game
  // sees the change after its next Fetch and Activate.
  values[key] = Json::accept(json) ? Json::parse(json) : Json(json);
  Store(file_, values);
}
