#pragma once

#include <string>
#include <vector>

// The names of the preference keys. A flag counts as set when its value is above 0.
namespace PlayerPrefKey {

inline constexpr char DAILY_QUEST_COUNT[] = "DailyQuestCount";
inline constexpr char IS_IT_FIRST_PLAY[] = "isItFirstPlay";
inline constexpr char TURKEY_START_DOOR_IS_OPENED[] = "turkeyStartDoorIsOpened";
inline constexpr char COLOR_BLIND[] = "cvdFilter";
inline constexpr char LAST_ENTERED_LEVEL[] = "LastEnteredLevel";
inline constexpr char LAST_ENTERED_EVENT_LEVEL[] = "LastEnteredEventLevel";
inline constexpr char POWERUP_MOUTH_UNLOCK_ANIMATION[] = "PowerUpMouthUnlockAnimation";
inline constexpr char POWERUP_PAN_UNLOCK_ANIMATION[] = "PowerUpPanUnlockAnimation";
inline constexpr char POWERUP_HAT_UNLOCK_ANIMATION[] = "PowerUpHatUnlockAnimation";
inline constexpr char SETTINGS_MUSIC[] = "SETTINGS_MUSIC";
inline constexpr char SETTINGS_SOUNDFX[] = "SETTINGS_SOUNDFX";
inline constexpr char SETTINGS_VIBRATION[] = "SETTINGS_VIBRATION";
inline constexpr char SETTINGS_PERSONALADS[] = "personalized_ads";
inline constexpr char SETTINGS_ENERGYSAVE[] = "SETTINGS_ENERGYSAVE";
inline constexpr char SELECTED_LOCALE[] = "SELECTED_LOCALE";
inline constexpr char TUTORIAL_START[] = "TUTORIAL_START";
inline constexpr char TUTORIAL_STEP[] = "TUTORIAL_STEP_";  // followed by the step's number
inline constexpr char TUTORIAL_FINISH[] = "TUTORIAL_FINISH";
inline constexpr char TUTORIAL_SKIPPED[] = "TUTORIAL_SKIPPED";  // followed by the step's number
inline constexpr char GAME_OPEN_COUNT[] = "GAME_OPEN_COUNT";
inline constexpr char QUIT_WHILE_PLAYING[] = "QUIT_WHILE_PLAYING";
inline constexpr char OFFER_VALENTINE_BUY[] = "OFFER_VALENTINE_BUY";
// Text: the account whose record is to hold the offer that OFFER_VALENTINE_BUY says was bought, set at the first start
// that keeps bought offers in the record, as earlier versions kept it in that preference alone; empty once it is there,
// or when there was none. From then on that preference follows the record in play.
inline constexpr char OFFER_VALENTINE_BUYER[] = "OFFER_VALENTINE_BUYER";
// Text, left by earlier versions of the game: the cloud user whose record was played without reaching the cloud. The
// record itself holds what it has not sent now; a start that finds this mark sends that record over the cloud's once,
// as those versions did, and drops the mark.
inline constexpr char UNSENT_RECORD_USER[] = "UNSENT_RECORD_USER";
// 1, left by earlier versions of the game, while a restore's products may be on the phone and not yet in the cloud, or
// the reverse: the next start restores them again.
inline constexpr char RESTORE_UNFINISHED[] = "RESTORE_UNFINISHED";

// The keys that go with the record when it goes: they tell of its progress (where the map stood, which power-ups have
// shown their unlocking, a level left by a kill, which costs one of its hearts). The others outlive it, for they
// belong to the player or the phone: the settings, the language, the colour filter, the tutorial's end, the front
// door's opening and the tutorial's reports, which are told once in a player's life; the ad consent; and the bought
// offer, which the record holds too.
inline std::vector<std::string> AllKey() {
  return {LAST_ENTERED_LEVEL,           POWERUP_MOUTH_UNLOCK_ANIMATION,
          POWERUP_PAN_UNLOCK_ANIMATION, POWERUP_HAT_UNLOCK_ANIMATION,
          QUIT_WHILE_PLAYING,           LAST_ENTERED_EVENT_LEVEL};
}

}  // namespace PlayerPrefKey
