#include "game/playerdata/save/DataManager.h"

#include "engine/core/Runtime.h"
#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"
#include "game/meta/quests/QuestLookUp.h"
#include "game/playerdata/PlayerPrefKey.h"
#include "game/playerdata/cloud/FirebaseDatabaseManager.h"
#include "game/playerdata/save/SaveFile.h"

namespace {

// A save of this version or below is too different to carry over.
constexpr int kLastDiscardedVersion = 45;
constexpr float kRetryAfterSeconds = 1;

// Runs a step that works on files, and answers whether it went through.
bool Attempt(std::string_view failure, const std::function<void()>& step) {
  try {
    step();
    return true;
  } catch (const std::exception& error) {
    Log::Error("{}", failure);
    Log::Error("{}", error.what());
    return false;
  }
}

}  // namespace

std::filesystem::path DataManager::Path() { return Files::Resolve(Directory); }

std::filesystem::path DataManager::FullPath() { return Path() / File; }

void DataManager::OnCreate() {
  if (KeepFirstInstance(Instance)) Setup();
}

void DataManager::Setup() {
  while (!TryOnce()) {
    if (tryCounter_ >= maxTryAmount_) {
      Log::Error("We tried so much. You don't deserve play this game! :(");
      break;
    }
    ++tryCounter_;
    DeleteDataBase();
  }
  // Even on a disk that refuses everything the game can be played.
  if (!UserData) UserData.emplace(Version);
  IsCompleted = true;
}

bool DataManager::TryOnce() {
  const StateData state = CheckData();
  if (state == StateData::Error) return false;
  if (state == StateData::Empty) return Create();
  if (Load()) return true;
  Attempt("DataManager => Set Aside Error", [] { Files::SetAside(FullPath(), "the record cannot be loaded"); });
  return false;
}

DataManager::StateData DataManager::CheckData() {
  StateData state = StateData::Error;
  Attempt("DataManager => CheckData", [&] { state = Files::Exists(FullPath()) ? StateData::Exist : StateData::Empty; });
  return state;
}

bool DataManager::Load() {
  std::optional<UserSave> stored;
  Attempt("DataManager => Load Error", [&] {
    const std::string bytes = Files::Read(FullPath()).value_or("");
    if (!bytes.empty()) stored = SaveFile::Read(bytes);
  });
  if (!stored) return false;

  stored->UserFirebaseDatabase.FillLists();
  stored->UserFacebookFirebaseDatabase.FillLists();
  UserData = std::move(stored);
  return UpdateDatabase();
}

bool DataManager::UpdateDatabase() {
  if (UserData->Version == Version) return true;
  if (UserData->Version <= kLastDiscardedVersion) {
    firebaseNeedRemove = true;
    return false;
  }
  UserData->Version = Version;
  // A full disk is no reason to wipe a good record: the next save carries the new stamp.
  Save();
  return true;
}

bool DataManager::Create() {
  UserData.emplace(Version);
  return Save();
}

bool DataManager::Save() {
  if (!UserData) {
    Log::Error("DataManager => Save => UserData==NULL");
    return false;
  }
  if (heldSaves_ > 0) return true;  // SaveOnce writes it at its end
  isBehind_ = !Attempt("DataManager => Save Error", [this] { Files::Replace(FullPath(), SaveFile::Write(*UserData)); });
  return !isBehind_;
}

void DataManager::OnLateFrame() {
  if (!isBehind_ || (retryTime_ += Time::RealDelta()) < kRetryAfterSeconds) return;
  retryTime_ = 0;
  Save();
}

bool DataManager::SaveOnce(const std::function<void()>& changes) {
  ++heldSaves_;
  try {
    changes();
  } catch (...) {
    --heldSaves_;
    throw;
  }
  --heldSaves_;
  const bool saved = Save();
  const bool sent =
      IsHolding() || !FirebaseDatabaseManager::Instance || FirebaseDatabaseManager::Instance->SendHeldWrites();
  return saved && sent;
}

void DataManager::DeleteDataBase() {
  const bool removed = Attempt("DataManager => Delete Error", [] { Files::Remove(FullPath()); });
  DeleteMyPlayerPrefs();
  if (removed) Log::Info("Delete Success");
}

void DataManager::DeleteMyPlayerPrefs() {
  for (const std::string& key : PlayerPrefKey::AllKey()) Prefs::Delete(key);
}

void DataManager::ResetQuest() {
  QuestLookUp::ClearGroups();
  Save();
}
