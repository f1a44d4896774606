/*
 * Finds the row for a key and builds its header and description, preferring the string table over
 * the built-in English. An unknown key ends in two empty strings, so callers get no error.
 */
#include "game/services/notifications/NotificationTexts.h"

#include "engine/localization/Localization.h"

namespace {

// A key, its entries in the string table, and the built-in texts that stand in where the table has none.
struct Slot {
  const char *key, *entry, *header, *description;
};

constexpr Slot kSlots[] = {
    {"DAY_3", "day3", "Can You Hear the Growls?!", "New challanges are waiting for you."},
    {"DAY_7", "day7", "Where Are You?", "It's been a while since you're gone."},
    {"DAY_14", "day14", "Nimbrel Feels Lonely", "It seems you need time to reconsider our relationship."},
    {"DAILY_REWARD_NEW", "dailyReward", "Your Daily Reward is Ready!", "Come and claim your reward."},
    {"DAILY_REWARD_LAST_CHANCE", "dailyQuestLastChance", "Last Chance for Daily Quests!",
     "Finish the Quests and claim your big reward!"},
    {"DAILY_QUEST_NEW", "dailyQuestNew", "New Daily Quests are Ready!",
     "Start playing to finish the Quests and get your reward."},
    {"FREE_COIN_PACK", "freeCoinPack", "Free Coins are Ready!", "Get your free coin pack now!"},
};

std::string Localized(const Slot& slot, std::string_view part, const char* builtIn) {
  // The "day3" entry with the part "Header" gives "Notification_day3Header"; the string table must
  // use exactly this form for its text to be found.
  const std::string key = fmt::format("Notification_{}{}", slot.entry, part);
  return Localization::Has(key) ? Localization::Text(key) : builtIn;
}

}  // namespace

NotificationTexts TextsOfNotification(std::string_view key) {
  for (const Slot& slot : kSlots) {
    // Header and description are looked up separately, so a table that has only one of them leaves
    // the other in built-in English.
    if (slot.key == key) return {Localized(slot, "Header", slot.header), Localized(slot, "Desc", slot.description)};
  }
  return {};
}
