#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "engine/scene/Component.h"
#include "game/playerdata/record/UserSave.h"

// Owns the player's record. It reads the save file when it is created, which must be after RemoteManager. Nothing is
// saved at pause or quit: whoever changes the record calls Save at once. A save that fails, on a full disk say, is
// tried again once a second until one goes through.
class DataManager : public Component {
 public:
  enum class StateData { Error, Exist, Empty };

  static constexpr char Directory[] = "gData";
  static constexpr char File[] = "ht3ds.hl";

  static inline Ref<DataManager> Instance;
  // The record, and its cloud-shaped part.
  static UserSave& User() { return Instance->UserData.value(); }
  static UserFirebaseDatabase& Record() { return User().UserFirebaseDatabase; }

  static std::filesystem::path Path();
  static std::filesystem::path FullPath();

  void OnCreate() override;
  void OnLateFrame() override;

  // Replaces the file. On failure the old file stays, and so does the change in memory.
  bool Save();
  // Runs `changes`, whose own saves and cloud writes wait, and then saves once and writes the cloud once: changes that
  // belong together reach the disk together or not at all, and the cloud's record the same. Answers whether that save
  // went through and the cloud took the writes or the record is marked to be sent at the next start.
  bool SaveOnce(const std::function<void()>& changes);
  // Inside SaveOnce.
  bool IsHolding() const { return heldSaves_ > 0; }
  // The last save failed, so the file is behind the record.
  bool IsBehind() const { return isBehind_; }
  // Deletes the file and the preferences that go with it. The record in memory stays.
  void DeleteDataBase();
  void ResetQuest();

  // The data version of this build.
  int Version = 50;
  // An outdated save was discarded, so its cloud record has to go too.
  bool firebaseNeedRemove = false;
  // Always there once IsCompleted is set.
  std::optional<UserSave> UserData;
  bool IsCompleted = false;

 private:
  void Setup();
  bool TryOnce();
  static StateData CheckData();
  bool Load();
  bool UpdateDatabase();
  bool Create();
  static void DeleteMyPlayerPrefs();

  int maxTryAmount_ = 3;
  int tryCounter_ = 0;
  int heldSaves_ = 0;
  bool isBehind_ = false;
  float retryTime_ = 0;
};
