// The tutorial, levels, the seasonal event, quests and trophies.

#include "engine/core/EnumNames.h"
#include "engine/storage/Prefs.h"
#include "game/playerdata/PlayerPrefKey.h"
#include "game/services/analytics/AnalyticsManager.h"

using Standard = EventAnalytics;
using enum ProgressionStatus;
using std::to_string;

namespace {

// The numbers count every target, so that each keeps its own; a reached one leaves a gap.
EventParameters LevelParameters(int lvl, int score, int correct, int wrong, int missed, int revives,
                                const std::vector<std::string>& targets = {}) {
  // The level goes out as text, the counts and the score as whole numbers. The order of the list
  // is the order in which the parameters are sent on.
  EventParameters parameters{{"progress_value", to_string(lvl)}, {"revive_count", revives},
                             {"correct_count", correct},         {"wrong_count", wrong},
                             {"missed_count", missed},           {Standard::kScore, score}};
  for (size_t i = 0; i < targets.size(); ++i) {
    // A target ending in "_0" counts as reached and is skipped, but its index is still used up:
    // "red_5", "blue_0", "green_2" give unreached_target_1 = "red_5" and unreached_target_3 =
    // "green_2". A text such as "red_10" ends in "0" but not in "_0", so it stays.
    if (!targets[i].ends_with("_0")) parameters.push_back({"unreached_target_" + to_string(i + 1), targets[i]});
  }
  return parameters;
}

}  // namespace

// A muted run leaves no mark, so a later run still reports the step.
bool AnalyticsManager::MarkOnce(const std::string& key) {
  // The order matters: DEBUG is tested before anything is written. Once past this line the mark is
  // set first and the caller reports afterwards, so a key that is already stored can't produce a
  // second report.
  if (DEBUG || Prefs::Has(key)) return false;
  Prefs::SetInt(key, 1);
  return true;
}

void AnalyticsManager::StartTutorial() {
  if (!MarkOnce(PlayerPrefKey::TUTORIAL_START)) return;
  Progression(Start, {"Tutorial"});
  LogEvent(Standard::kTutorialBegin);
}

void AnalyticsManager::StepTutorial(int step) {
  const std::string number = to_string(step);
  // Each step has a key of its own, so step 3 and step 4 are each reported once, and replaying
  // step 3 reports nothing.
  if (!MarkOnce(PlayerPrefKey::TUTORIAL_STEP + number)) return;
  Progression(Complete, {"Tutorial", number});
  LogEvent("tutorial_step", {{Standard::kValue, step}});
  // The attribution values are all strings, hence the text form of the step here, while the event
  // above carries it as a number.
  Attribute("af_tutorial_completion",
            {{"af_success", "true"}, {"af_tutorial_id", number}, {"af_tutorial_content", number}});
}

void AnalyticsManager::SkipTutorial(int step) {
  // The mark belongs to the step at which the player skipped, so skipping at step 2 and later at
  // step 5 gives two events.
  if (MarkOnce(PlayerPrefKey::TUTORIAL_SKIPPED + to_string(step))) Event("tutorial_skipped", static_cast<float>(step));
}

void AnalyticsManager::FinishTutorial() {
  if (!MarkOnce(PlayerPrefKey::TUTORIAL_FINISH)) return;
  // Without a step number this closes the tutorial as a whole, the counterpart of the Start in
  // StartTutorial; StepTutorial adds the number as a second part.
  Progression(Complete, {"Tutorial"});
  LogEvent(Standard::kTutorialComplete);
}

void AnalyticsManager::StartProgress(int lvl) {
  Progression(Start, {to_string(lvl)});
  LogEvent("progress_start", {{"progress_value", to_string(lvl)}});
}

void AnalyticsManager::CompleteProgress(int lvl, int tScore, int correctCount, int wrongCount, int missedCount,
                                        int rCount) {
  Progression(Complete, {to_string(lvl)}, tScore);
  // No targets are passed, so a completed level carries no unreached_target parameters, unlike a
  // failed or quit one.
  LogEvent("progress_completion", LevelParameters(lvl, tScore, correctCount, wrongCount, missedCount, rCount));
  // The level is part of the event's name, so level 12 sends "completed_lvl_12" besides the
  // general event.
  LogEvent(fmt::format("completed_lvl_{}", lvl));
  Attribute("af_level_achieved", {{"af_level", to_string(lvl)}, {"af_score", to_string(tScore)}});
}

void AnalyticsManager::FailProgress(int lvl, int tScore, int correctCount, int wrongCount, int missedCount,
                                    const std::vector<std::string>& targets, int rCount) {
  Progression(Fail, {to_string(lvl)}, tScore);
  LogEvent("progress_fail", LevelParameters(lvl, tScore, correctCount, wrongCount, missedCount, rCount, targets));
  LogEvent(fmt::format("failed_lvl_{}", lvl));
}

void AnalyticsManager::QuitProgress(int lvl, int tScore, int correctCount, int wrongCount, int missedCount,
                                    const std::vector<std::string>& targets, int rCount) {
  // A quit is neither a success nor a failure, so it goes out as Undefined and without a score;
  // the score is still in the event below.
  Progression(Undefined, {to_string(lvl)});
  LogEvent("progress_quit", LevelParameters(lvl, tScore, correctCount, wrongCount, missedCount, rCount, targets));
}

void AnalyticsManager::StartSpecial(const std::string& eventName) {
  Progression(Start, {"SpecialEvent", eventName});
  LogEvent("special_start", {{"event_name", eventName}});
  Attribute("af_special_started", {{"af_event_name", eventName}});
}

void AnalyticsManager::StepSpecial(const std::string& eventName, int step) {
  // The step is a third part below the event's name; FinishSpecial completes the same path without
  // it.
  Progression(Complete, {"SpecialEvent", eventName, to_string(step)});
  LogEvent("special_step", {{"event_name", eventName}, {Standard::kValue, step}});
}

void AnalyticsManager::FinishSpecial(const std::string& eventName) {
  Progression(Complete, {"SpecialEvent", eventName});
  LogEvent("special_finish", {{"event_name", eventName}});
  Attribute("af_special_achieved", {{"af_event_name", eventName}});
}

void AnalyticsManager::StartQuest(const std::string& questId) {
  Progression(Start, {"Quest", questId});
  LogEvent("quest_start", {{"progress_value", questId}});
}

void AnalyticsManager::CompleteQuest(const std::string& questId) {
  Progression(Complete, {"Quest", questId});
  LogEvent("quest_completion", {{"progress_value", questId}});
}

void AnalyticsManager::CompleteTrophy(const std::string& questId, TrophyStateType phase) {
  // The phase is left out of these parts, so each phase of one trophy completes the same "Quest"
  // path. Only the "step" parameter of the event below tells the phases apart.
  Progression(Complete, {"Quest", questId});
  LogEvent("trophy_completion", {{"progress_value", questId}, {"step", EnumName(phase)}});
}
