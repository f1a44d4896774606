#pragma once

#include "game/playerdata/record/UserFirebaseDatabase.h"

// A first run on a new phone that never reached the cloud began from a fresh record, so what it holds beyond that
// start is all it has of its own. When it connects at last, the cloud's record stays whole and takes from that run:
// - on every counter (coins, hearts up to their cap, each power-up and support), what the run has above its start;
// - on every timer (infinite hearts, each kind of free tip box), the run's where it ends later;
// - on the quest and on every trophy, the run's progress where it is ahead.
namespace FirstRunGains {

void AddTo(UserFirebaseDatabase& stored, const UserFirebaseDatabase& firstRun);

}  // namespace FirstRunGains
