#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/playerdata/record/UserFirebaseDatabase.h"

// A first run on a new phone that never reached the cloud began from a fresh record, so what it holds beyond that
// start is all it has of its own. When it connects at last, the cloud's record stays whole and takes from that run:
// - on every counter (coins, hearts up to their cap, each power-up and support), what the run has above its start;
// - the time of infinite hearts and every free tip box that it was given, on top of the record's;
// - the later end of the lucky spin's wait;
// - on the quest and on every trophy, the run's progress where it is ahead.
namespace FirstRunGains {

// `start` is the fresh record that the run began with.
void AddTo(UserFirebaseDatabase& stored, const UserFirebaseDatabase& firstRun, const UserFirebaseDatabase& start);

// The rules for the timers, the quest and the trophies, which the changes sent to the cloud follow too.
// Time that was given, bought or won, adds up: `added` (a timer's text: when the time was given, and how much) runs on
// from the end of `timerText` where that runs at the moment it was given, and from that moment otherwise.
void AddTime(std::string& timerText, const std::string& added);
// Takes back the time that `added` gave, as far as the timer holds it.
void TakeTime(std::string& timerText, const std::string& added);
// The time given between two texts of one timer, as AddTime takes it; none when none was given.
std::optional<std::string> TimeAdded(const std::string& before, const std::string& after);
// Each free tip box counts on its own, so those given join the others; those that have run out go.
void AddBoxes(std::vector<FreeTipBoxInfo>& boxes, const std::vector<FreeTipBoxInfo>& added);
// The boxes in `after` beyond those in `before`.
std::vector<FreeTipBoxInfo> BoxesAdded(const std::vector<FreeTipBoxInfo>& before,
                                       const std::vector<FreeTipBoxInfo>& after);
// A wait keeps the later end; one that has run out, or a text that holds none, ends at once.
void KeepLaterEnd(std::string& timerText, const std::string& other);
// The quest ([questID, value]) takes the other where that is further on in the cycle of quests.
void KeepQuestAhead(std::vector<int>& quest, const std::vector<int>& other);
// Each trophy ([questID, tier, value]) takes the other's where it is on a higher tier, or further on the same; a
// trophy that is missing is added.
void KeepTrophiesAhead(std::vector<CapsuleList<int>>& trophies, const std::vector<CapsuleList<int>>& others);

}  // namespace FirstRunGains
