#include <utility>

#include "engine/core/EnumNames.h"
#include "engine/core/Runtime.h"
#include "engine/storage/Prefs.h"
#include "game/foundation/events/VaskEventManager.h"
#include "game/playerdata/AwaitAnswer.h"
#include "game/playerdata/PlayerPrefKey.h"
#include "game/playerdata/cloud/CloudJson.h"
#include "game/playerdata/cloud/FirebaseDatabaseManager.h"
#include "game/playerdata/cloud/FirstRunGains.h"
#include "game/playerdata/remote/RemoteManager.h"
#include "game/playerdata/save/DataManager.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "game/services/signin/GooglePlayServiceManager.h"
#include "platform/CloudAuthentication.h"
#include "platform/CloudDatabase.h"

namespace {

// Seconds. The check and the read count real time, the others game time.
constexpr float kCheckLimit = 10, kSignInLimit = 15, kRemoveLimit = 6, kReadLimit = 10, kRemoteLimit = 3;

// The unsent mark of a record that no account has had yet, which no cloud user id can be.
constexpr char kNoAccountYet[] = "/";

std::string UserPath(const std::string& userID) { return "Users/" + userID; }

bool IsSaveLoaded() { return DataManager::Instance && DataManager::Instance->IsCompleted; }

bool HasSignInEnded() {
  return GooglePlayServiceManager::Instance && GooglePlayServiceManager::Instance->IsCompletedTask;
}

Routine WaitFor(bool (*isDone)(), std::string_view what) {
  if (!isDone()) Log::Info("Firebase waiting => {}...", what);
  co_await Until(isDone);
}

std::string UnsentMark() { return Prefs::GetText(PlayerPrefKey::UNSENT_RECORD_USER); }

// The account that the phone's record belongs to: the one that it was sent as, or else the one signed in to while it
// could not be sent. None for a record that no account has had yet.
std::string OwnerOf(const UserSave& local) {
  if (local.HasUserID()) return local.UserID;
  const std::string unsent = UnsentMark();
  return unsent == kNoAccountYet ? "" : unsent;
}

// Such a record is never merged into the account's, nor sent as its.
bool BelongsToAnother(const UserSave& local, const std::string& userID) {
  const std::string owner = OwnerOf(local);
  return !owner.empty() && owner != userID;
}

// Whether the phone's record holds what the account played without reaching the cloud, to be merged with what the
// cloud holds and sent. One that no account has had yet goes to the first that signs in.
bool IsUnsentFor(const UserSave& local, const std::string& userID) {
  if (BelongsToAnother(local, userID)) return false;
  const std::string unsent = UnsentMark();
  return unsent == userID || (unsent == kNoAccountYet && !local.HasUserID());
}

// Short lists are filled from the remote defaults, and a new record takes its counts from them.
Routine WaitForRemoteDefaults() {
  const double deadline = Time::Game() + kRemoteLimit;
  while (!RemoteManager::IsReady() && Time::Game() <= deadline) co_await NextFrame();
}

// What an account begins with on a phone whose record is another's: a new player's record. The other's stays in the
// cloud for when it signs in again.
UserSave NewRecord() { return UserSave(DataManager::Instance->Version); }

// The record to go on with after a run that never reached the cloud.
UserFirebaseDatabase MergeUnsent(const UserSave& local, UserFirebaseDatabase stored) {
  UserFirebaseDatabase played = local.UserFirebaseDatabase;
  if (local.HasUserID()) {
    played.KeepGainsOf(stored);
    return played;
  }
  // That run was the first on a new phone. It began from a fresh record, so it must not replace what the player had.
  stored.KeepGainsOf(played);
  FirstRunGains::AddTo(stored, played);
  return stored;
}

}  // namespace

void FirebaseDatabaseManager::OnStart() { StartRoutine(StartUp()); }

bool FirebaseDatabaseManager::IsLoggedIn() const { return DataManager::User().HasUserID(); }

Routine FirebaseDatabaseManager::StartUp() {
  Awaited<CloudCheck> check;
  Service<CloudDatabase>().CheckDependencies(check.Receiver());
  co_await AwaitAnswer(&check, Time::Real() + kCheckLimit, "Loading... => FirebaseApp.CheckAndFixDependenciesAsync");
  const bool checked = check.HasArrived() && check.Value().outcome == Outcome::Completed;
  if (!checked) {
    Log::Warning("Warning => FirebaseApp.CheckAndFixDependenciesAsync => (task.IsFaulted || task.IsCanceled)");
  }

  IsCompletedInitialize = true;
  Log::Info("Firebase Database Completed");
  VaskEventManager::TriggerEvent(events::kOnCheckFinishFireBase);
  Service<CloudDatabase>().EnablePersistence();

  if (checked && check.Value().available) {
    co_await OnAvailableDatabase();
  } else {
    Log::Warning("Firebase Database NOT Available!");
    GoOnWithLocalRecord();
  }
}

Routine FirebaseDatabaseManager::OnAvailableDatabase() {
  RoutineHandle timeOut = StartRoutine(TimeOut(kSignInLimit, "OnAvailableDatabase"));
  co_await WaitFor(IsSaveLoaded, "DataManager");
  co_await WaitFor(HasSignInEnded, "GooglePlayService");
  timeOut.Stop();

  const auto& signIn = *GooglePlayServiceManager::Instance;
  if (signIn.IsLogin && IsPathSegment(signIn.UserID)) {
    LoadData(signIn.UserID);
  } else {
    Log::Error("Firebase Fail => GooglePlayServiceManager.Instance.IsLogin && DataManager.Instance.IsCompleted");
    GoOnWithLocalRecord();
  }
}

Routine FirebaseDatabaseManager::TimeOut(float second, std::string source) {
  co_await Seconds(second);
  Log::Info("TimeOut!! => Source {}", source);
  StopAllRoutines();
  GoOnWithLocalRecord();
}

void FirebaseDatabaseManager::LoadData(const std::string& userID) {
  AnalyticsManager::Instance->SetAUserProperty("logged_in", "false");
  StartRoutine(Load(userID));
}

Routine FirebaseDatabaseManager::Load(std::string userID) {
  if (DataManager::Instance->firebaseNeedRemove) co_await RemoveOutdatedRecord(UserPath(userID));

  Awaited<CloudRead> read;
  Service<CloudDatabase>().KeepSynced(UserPath(userID));
  Service<CloudDatabase>().Read(UserPath(userID), read.Receiver());
  AnalyticsManager::Instance->SetAUserProperty("logged_in", "true");
  AnalyticsManager::Instance->Login("Android");
  Log::Info("Firebase trying to get user data...");
  co_await AwaitAnswer(&read, Time::Real() + kReadLimit);

  if (!read.HasArrived()) {
    Log::Error("TIMEOUT => Firebase RD Load Data");
  } else if (read.Value().outcome != Outcome::Completed) {
    Log::Warning("FAIL => RD Load Data");
  } else if (!read.Value().json) {
    Log::Info("There is no UserFirebaseDatabase. Please wait! This user saving...");
    co_await Upload(userID);
    co_return;
  } else {
    UserFirebaseDatabase = CloudJson::Read<::UserFirebaseDatabase>(*read.Value().json);
  }

  if (UserFirebaseDatabase) {
    co_await Merge(userID);
  } else {
    GoOnWithLocalRecord();
  }
}

Routine FirebaseDatabaseManager::RemoveOutdatedRecord(std::string path) {
  Awaited<Outcome> removal;
  Service<CloudDatabase>().Remove(path, removal.Receiver());
  const double deadline = Time::Game() + kRemoveLimit;
  while (!removal.HasArrived() && Time::Game() <= deadline) co_await NextFrame();
  Log::Info("Remove Task => {}", removal.HasArrived() ? EnumName(removal.Value()) : "Running");
  DataManager::Instance->firebaseNeedRemove = false;
}

Routine FirebaseDatabaseManager::Upload(std::string userID) {
  UserSave record = DataManager::User();
  if (BelongsToAnother(record, userID)) {
    co_await WaitForRemoteDefaults();
    record = NewRecord();
  }
  SaveUser(userID, std::move(record));
}

Routine FirebaseDatabaseManager::Merge(std::string userID) {
  Log::Info("(Success) UserData override from Firebase...");
  co_await WaitForRemoteDefaults();

  UserSave& user = DataManager::User();
  auto stored = ::UserFirebaseDatabase::MergeCopy(*UserFirebaseDatabase);
  if (IsUnsentFor(user, userID)) {
    UserSave merged = user;
    merged.UserFirebaseDatabase = MergeUnsent(user, std::move(stored));
    SaveUser(userID, std::move(merged));
    co_return;
  }

  // The stored record replaces the phone's; and what the phone keeps beside it of another account goes too.
  if (BelongsToAnother(user, userID)) user = NewRecord();
  ::UserFirebaseDatabase& record = user.UserFirebaseDatabase;
  record = std::move(stored);
  Prefs::Delete(PlayerPrefKey::UNSENT_RECORD_USER);
  Connect(userID);
  UpdateDataVersion(user.Version);
  UpdateDataUserPowerUps(record.powerUpAmounts);
  UpdateDataUserSupports(record.supportAmounts);
  UpdateDataUserTipBox(record.ownedTipBox);
  UpdateUserHeart();
  CompleteLoad();
}

// The save holds the record, with its account and the unsent mark, before the cloud does, and the mark goes only once
// the cloud took the record. So a start killed on the way leaves either the phone's record as it was, whose merge is
// then made again from the start, or this one marked unsent for the account, which the next start merges with what
// the cloud holds (adding nothing that it holds already) and sends again.
void FirebaseDatabaseManager::SaveUser(const std::string& userID, UserSave record) {
  UserSave& user = DataManager::User();
  UserSave before = std::exchange(user, std::move(record));
  Connect(userID);
  if (!MarkUnsent(userID) || !DataManager::Instance->Save()) {
    // Then the cloud must not have it either: the next start tries again with the phone's record as it was.
    Log::Error("Load => FAIL => Save DataManager");
    user = std::move(before);
    userReference_.clear();
    GoOnWithLocalRecord();
    return;
  }
  if (Service<CloudDatabase>().SetJson(userReference_, CloudJson::Write(user.UserFirebaseDatabase))) {
    Prefs::Delete(PlayerPrefKey::UNSENT_RECORD_USER);
  }
  Log::Info("Firebase UserFirebaseDatabase Crated and Saved..");
  IsCompletedLoad = true;
}

// From here on the local record is this user's, and the writers are on.
void FirebaseDatabaseManager::Connect(const std::string& userID) {
  userReference_ = UserPath(userID);
  const std::optional<CloudUser> user = Service<CloudAuthentication>().CurrentUser();
  if (user && IsPathSegment(user->id)) DataManager::User().UserID = user->id;
}

void FirebaseDatabaseManager::CompleteLoad() {
  if (!DataManager::Instance->Save()) Log::Error("Load => FAIL => Save DataManager");
  IsCompletedLoad = true;
}

void FirebaseDatabaseManager::GoOnWithLocalRecord() {
  // A run that nobody signs in to, such as an offline first run, is kept for whoever signs in first.
  if (!IsLoggedIn() && Prefs::GetText(PlayerPrefKey::UNSENT_RECORD_USER).empty()) MarkUnsent(kNoAccountYet);
  StartRoutine(MarkUnsentOnceSignedIn());
  IsCompletedLoad = true;
}

// A player who is not signed in yet may still be in this run, by a late answer or from the profile page.
Routine FirebaseDatabaseManager::MarkUnsentOnceSignedIn() {
  const auto& signIn = GooglePlayServiceManager::Instance;
  co_await Until([&] { return IsLoggedIn() || (signIn && signIn->IsLogin); });
  MarkUnsent(IsLoggedIn() ? DataManager::User().UserID : signIn->UserID);
}

bool FirebaseDatabaseManager::MarkUnsent(const std::string& userID) {
  Prefs::SetText(PlayerPrefKey::UNSENT_RECORD_USER, userID);
  return Prefs::Flush();  // a purchase may be confirmed to the store in this very frame
}
