/*
 * Turns the text of a promise into rewards in three steps: commas part the items, blanks around
 * each are cut, and underscores part an item into a kind, a count and, for timed kinds, a third
 * field. The kinds table decides which items are known and how many fields they need. An item that
 * does not parse drops out alone, and the rewards keep the order of the text.
 */
#include "game/services/notifications/Promotion.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <sstream>

#include "engine/core/Log.h"

namespace {

// A kind without a unit is timed: its count is minutes, and a third field says of what.
struct Kind {
  std::string_view name;
  RewardType type;
  std::string_view unit;
};

constexpr Kind kKinds[] = {{"coin", RewardType::Coin, "coins"},
                           {"heart", RewardType::Heart, "Heart"},
                           {"powerup", RewardType::PowerUp, "powerup"},
                           {"tipbox", RewardType::TipBox},
                           {"passive", RewardType::Passive}};

// The added separator gives even an empty text one empty piece, so ParseItem can read fields[0]
// without a check.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  std::istringstream stream(text + separator);
  for (std::string piece; std::getline(stream, piece, separator);) pieces.push_back(piece);
  return pieces;
}

std::string Trimmed(std::string text) {
  constexpr char kBlanks[] = " \t\r\n";
  // For a text of blanks alone the search gives npos, and npos + 1 wraps to 0, so everything is
  // erased.
  text.erase(text.find_last_not_of(kBlanks) + 1);
  return text.erase(0, text.find_first_not_of(kBlanks));
}

std::optional<int> Count(const std::string& text) {
  int count = 0;
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, count);
  // The whole field must be a number: "30" passes, while "30x", "-5", an empty field and a number
  // too large for int do not.
  return error == std::errc() && end == last && count >= 0 ? std::optional(count) : std::nullopt;
}

std::optional<RewardData> ParseItem(const std::string& item) {
  const std::vector<std::string> fields = Split(item, '_');
  const Kind* kind = std::ranges::find(kKinds, fields[0], &Kind::name);
  if (kind == std::end(kKinds)) return std::nullopt;

  const bool isTimed = kind->unit.empty();
  // "tipbox_30" is malformed, for a timed kind needs its third field, though that only reaches the
  // log. Fields beyond the needed ones are ignored.
  const auto count = fields.size() >= (isTimed ? 3U : 2U) ? Count(fields[1]) : std::nullopt;
  if (!count) {
    Log::Warning("NotificationManager => Malformed promotion item {}", item);
    return std::nullopt;
  }
  Log::Info("Give {} {}.", fields[1], isTimed ? "minutes " + fields[2] : std::string(kind->unit));
  return RewardData{kind->type, *count};
}

}  // namespace

std::vector<RewardData> ParsePromotion(const std::string& items) {
  std::vector<RewardData> rewards;
  int number = 0;
  for (const std::string& piece : Split(items, ',')) {
    const std::string item = Trimmed(piece);
    Log::Info("Notification Item {}: {}.", ++number, item);
    if (const auto reward = ParseItem(item)) rewards.push_back(*reward);
  }
  return rewards;
}
