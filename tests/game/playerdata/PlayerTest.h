#pragma once

#include <fstream>

#include <nlohmann/json.hpp>

#include "SampleSaves.h"
#include "engine/core/EnumNames.h"
#include "engine/storage/Prefs.h"
#include "game/playerdata/PlayerPrefKey.h"
#include "game/playerdata/cloud/FirebaseDatabaseManager.h"
#include "game/playerdata/remote/RemoteManager.h"
#include "game/playerdata/save/DataManager.h"
#include "game/playerdata/save/SaveFile.h"
#include "tests/support/GameTest.h"

// The whole game, with a look at the save file and at the cloud.
class PlayerTest : public GameTest {
 protected:
  // Starts the game, or starts it again, and stops in the intro once the record to play with is in place.
  void Launch(const std::function<void(Sandbox&)>& prepare = {}) {
    phone.Start();
    phone.ClearLog();
    if (prepare) prepare(phone.Services());
    ASSERT_TRUE(phone.WaitUntil([] { return Cloud() && Cloud()->IsCompletedLoad && RemoteManager::IsReady(); }, 40));
    phone.Frames(2);
  }

  void LaunchWith(SandboxService service, Fault fault) {
    Launch([=](Sandbox& services) { services.SetFault(service, fault); });
  }

  static Ref<FirebaseDatabaseManager> Cloud() { return FirebaseDatabaseManager::Instance; }
  static UserFirebaseDatabase& Record() { return DataManager::Record(); }

  std::filesystem::path SavePath() const { return phone.config.dataFolder / "gData/ht3ds.hl"; }
  UserSave OnDisk() const { return SaveFile::Read(ReadBytes(SavePath())); }
  void PutOnDisk(const std::string& bytes) const {
    std::filesystem::create_directories(SavePath().parent_path());
    std::ofstream(SavePath(), std::ios::binary) << bytes;
  }

  // How often the event analytics heard exactly this.
  long Heard(const AnalyticsRecord& record) {
    return std::ranges::count(phone.Services().Analytics(AnalyticsService::Event), record);
  }

  std::string UserPath() const { return "Users/" + Sandbox::CloudUserId(phone.services.account); }
  nlohmann::json InCloud(const std::string& child) {
    return nlohmann::json::parse(phone.Services().CloudValue(UserPath() + "/" + child).value_or("null"));
  }
};
