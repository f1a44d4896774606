#pragma once

#include "game/playerdata/record/UserFirebaseDatabase.h"

// A first run on a new phone that never reached the cloud began from a fresh record, so what it holds beyond that
// start is all it has of its own. When it connects at last, the cloud's record stays whole and takes from that run:
// - on every counter (coins, hearts up to their cap, each power-up and support), what the run has above its start;
// - on every timer (infinite hearts, each kind of free tip box), the run's where it ends later;
// - on the quest and on every trophy, the run's progress where it is ahead.
namespace FirstRunGains {

void AddTo(UserFirebaseDatabase& stored, const UserFirebaseDatabase& firstRun);

// The rules for the timers, the quest and the trophies, which the changes sent to the cloud follow too.
// A timer keeps the later end; one that has run out, or a text that holds none, ends at once.
void KeepLaterEnd(std::string& timerText, const std::string& other);
// The same for each kind of free tip box; a kind that is missing is added while its timer runs.
void KeepLaterEnds(std::vector<FreeTipBoxInfo>& boxes, const std::vector<FreeTipBoxInfo>& others);
// The quest ([questID, value]) takes the other where that is further on in the cycle of quests.
void KeepQuestAhead(std::vector<int>& quest, const std::vector<int>& other);
// Each trophy ([questID, tier, value]) takes the other's where it is on a higher tier, or further on the same; a
// trophy that is missing is added.
void KeepTrophiesAhead(std::vector<CapsuleList<int>>& trophies, const std::vector<CapsuleList<int>>& others);

}  // namespace FirstRunGains
