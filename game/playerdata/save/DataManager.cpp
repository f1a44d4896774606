#include "game/playerdata/save/DataManager.h"

#include "engine/core/Runtime.h"
#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Retries.h"
#include "game/meta/quests/QuestLookUp.h"
#include "game/playerdata/PlayerPrefKey.h"
#include "game/playerdata/cloud/RecordChange.h"
#include "game/playerdata/remote/RemoteValues.h"
#include "game/playerdata/save/SaveFile.h"
#include "platform/CloudDatabase.h"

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

// The record is in place before anything plays with it. While the disk cannot tell what the save holds, the game
// waits for it and asks again on the schedule of Retries, rather than begin a new player over a record it could not
// read: only a save read whole that does not decode is set aside.
void DataManager::Setup() {
  // A record of nobody is made as the game starts, before the fetch of the remote values, so it begins with the
  // built-in counts, whichever run made it.
  firstRunStart_ = UserFirebaseDatabase::Fresh(Version, DefaultAmounts{});
  if (!TryOnce()) return;
  StartChangesAfresh();
  TakeOverUnsentMark();
  IsCompleted = true;
}

bool DataManager::TryOnce() {
  try {
    Load();
  } catch (const std::system_error& error) {
    Retries::Failed(kReading, error.what());
    return false;
  }
  Retries::Succeeded(kReading);
  return true;
}

bool DataManager::IsReadDue() { return Retries::IsDue(kReading); }

void DataManager::Load() {
  std::optional<UserSave> stored = ReadRecord(FullPath());
  // An outdated save is left on this phone alone: the account's record in the cloud is this player's too, and what
  // the earlier version did reached it as that version played.
  if (stored && IsOutdated(*stored)) {
    Files::SetAside(FullPath(), fmt::format("its data version {} is too old to carry over", stored->Version));
    stored.reset();
  }
  if (!stored) return Create();
  UserData = std::move(stored);
  written_ = UserData;
  UpdateDatabase();
}

bool DataManager::IsOutdated(const UserSave& stored) const {
  return stored.Version != Version && stored.Version <= kLastDiscardedVersion;
}

std::optional<UserSave> DataManager::ReadRecord(const std::filesystem::path& path) {
  std::string damage = "the file is empty";
  try {
    const std::optional<std::string> bytes = Files::Read(path);
    if (!bytes) return std::nullopt;
    if (!bytes->empty()) {
      UserSave stored = SaveFile::Read(*bytes);
      stored.UserFirebaseDatabase.FillLists();
      stored.UserFacebookFirebaseDatabase.FillLists();
      return stored;
    }
  } catch (const std::system_error& error) {
    if (!Files::IsAboutWhatLiesThere(error)) throw;
    damage = error.what();
  } catch (const std::exception& error) {
    Log::Error("DataManager => Load Error");
    Log::Error("{}", error.what());
    damage = "the record cannot be loaded";
  }
  Files::SetAside(path, damage);
  return std::nullopt;
}

void DataManager::UpdateDatabase() {
  if (UserData->Version == Version) return;
  UserData->Version = Version;
  // A full disk is no reason to wipe a good record: the next save carries the new stamp.
  Save();
}

// The marks of whatever record was here before go, for they would tell of its progress. A record that cannot be
// written yet is played on, and saved once the disk takes it.
void DataManager::Create() {
  DeleteMyPlayerPrefs();
  UserData.emplace(Version);
  Save();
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
  if (!IsCompleted) {
    if (IsReadDue()) Setup();
    return;
  }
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

// Earlier versions wrote the record's values to the cloud, kept no changes, and marked in the preferences a record
// that had not reached it. Their next start did with it what it does here, once: the account's own record went over
// the cloud's, which kept only what can never be lost again; a record of nobody that was signed in to joined that
// account as a first run. A record with changes of its own, sent or not, has been through this version already. The
// mark goes once the save holds what it asked for, so a kill before then leaves it for the next start, as does an
// account's record that the disk could not read yet.
void DataManager::TakeOverUnsentMark() {
  const std::string owner = Prefs::GetText(PlayerPrefKey::UNSENT_RECORD_USER);
  if (owner.empty()) return;
  UserSave& user = User();
  if (user.UserID == owner && user.HasUserID() && user.unsentChanges.empty() && user.answeredChanges.empty()) {
    AddChange(RecordChange::CarriedOver(user.UserFirebaseDatabase, NextChangeId(user)));
  } else if (!user.HasUserID() && IsPathSegment(owner) && !TakeAccount(owner)) {
    return;
  }
  if (Save()) Prefs::Delete(PlayerPrefKey::UNSENT_RECORD_USER);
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
