#include "game/playerdata/save/DataManager.h"

#include "engine/core/Runtime.h"
#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Retries.h"
#include "game/meta/quests/QuestLookUp.h"
#include "game/playerdata/PlayerPrefKey.h"
#include "game/playerdata/save/SaveFile.h"

namespace {

// A save of this version or below is too different to carry over.
constexpr int kLastDiscardedVersion = 45;
constexpr char kSaving[] = "DataManager => Save Error";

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

std::filesystem::path DataManager::AccountPath(const std::string& userID) {
  return Path() / "accounts" / (userID + ".hl");
}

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
  // A record that could not be written is played on, and saved once the disk takes it.
  if (!UserData) {
    UserData.emplace(Version);
    isBehind_ = true;
  }
  StartChangesAfresh();
  TakeOverUnsentMark();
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
  written_ = UserData;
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
  CaptureChange();
  if (UserData == written_ && setAside_.empty()) {
    isBehind_ = false;
    return true;
  }
  isBehind_ = !Write();
  return !isBehind_;
}

// Another account's record reaches its own file before the save takes this one's.
bool DataManager::Write() {
  try {
    while (!setAside_.empty()) {
      Files::Replace(AccountPath(setAside_.front().UserID), SaveFile::Write(setAside_.front()));
      setAside_.erase(setAside_.begin());
    }
    Files::Replace(FullPath(), SaveFile::Write(*UserData));
  } catch (const std::exception& error) {
    Retries::Failed(kSaving, error.what());
    return false;
  }
  written_ = UserData;
  Retries::Succeeded(kSaving);
  return true;
}

void DataManager::OnLateFrame() {
  if (!UserData) return;
  if (isBehind_ && Retries::IsDue(kSaving)) Save();
  DoWhatIsOwed();
}

void DataManager::SaveOnce(const std::function<void()>& changes) {
  if (heldSaves_ == 0) SealChange();
  std::optional<UserFirebaseDatabase> before;
  if (heldSaves_ == 0 && IsFirstRunsPlay()) before = Record();
  ++heldSaves_;
  try {
    changes();
  } catch (...) {
    --heldSaves_;
    throw;
  }
  if (--heldSaves_ > 0) return;
  if (before) KeepFirstRunDelivery(*before);
  Save();
  SealChange();
}

// Earlier versions marked a record that had not reached the cloud in the preferences and kept no changes: its play
// reaches the account's record as a first run's would.
void DataManager::TakeOverUnsentMark() {
  const std::string owner = Prefs::GetText(PlayerPrefKey::UNSENT_RECORD_USER);
  if (owner.empty()) return;
  UserSave& user = User();
  if (user.HasUserID() && user.UserID == owner && user.unsentChanges.empty()) {
    user.UserID.clear();
    TakeAccount(owner);
  }
  Prefs::Delete(PlayerPrefKey::UNSENT_RECORD_USER);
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
