#include "game/playerdata/cloud/FirebaseDatabaseManager.h"
#include "game/playerdata/goods/ConsumeTimerManager.h"
#include "game/playerdata/hearts/HeartManager.h"
#include "game/playerdata/remote/RemoteManager.h"
#include "game/playerdata/save/DataManager.h"
#include "game/playerdata/settings/SettingsManager.h"
#include "scenes/player/PlayerScreens.h"

void BuildPlayerDataManagers(const Node& root) {
  // A new record takes its counts from the remote defaults, and a wipe of the save takes the settings with it.
  root->AddChild("RemoteManager")->Add<RemoteManager>();
  root->AddChild("DataManager")->Add<DataManager>();
  root->AddChild("SettingsManager")->Add<SettingsManager>();
  root->AddChild("FirebaseDatabaseManager")->Add<FirebaseDatabaseManager>();
  root->AddChild("HeartManager")->Add<HeartManager>();
  root->AddChild("ConsumeTimerManager")->Add<ConsumeTimerManager>();
}
