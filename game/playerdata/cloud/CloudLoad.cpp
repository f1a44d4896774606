#include <algorithm>
#include <utility>

#include "engine/core/Runtime.h"
#include "engine/storage/Retries.h"
#include "game/foundation/events/VaskEventManager.h"
#include "game/playerdata/AwaitAnswer.h"
#include "game/playerdata/cloud/CloudJson.h"
#include "game/playerdata/cloud/FirebaseDatabaseManager.h"
#include "game/playerdata/cloud/RecordChange.h"
#include "game/playerdata/remote/RemoteManager.h"
#include "game/playerdata/save/DataManager.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "game/services/signin/GooglePlayServiceManager.h"
#include "platform/CloudDatabase.h"

namespace {

// Seconds. The check and the read count real time, the others game time.
constexpr float kCheckLimit = 10, kSignInLimit = 15, kReadLimit = 10, kRemoteLimit = 3;

std::string UserPath(const std::string& userID) { return "Users/" + userID; }

constexpr char kSending[] = "Sending the record's changes to the cloud";

bool IsSaveLoaded() { return DataManager::Instance && DataManager::Instance->IsCompleted; }

bool HasSignInEnded() {
  return GooglePlayServiceManager::Instance && GooglePlayServiceManager::Instance->IsCompletedTask;
}

Routine WaitFor(bool (*isDone)(), std::string_view what) {
  if (!isDone()) Log::Info("Firebase waiting => {}...", what);
  co_await Until(isDone);
}

// Short lists are filled from the remote defaults, so their entries stand where a change counts them.
Routine WaitForRemoteDefaults() {
  const double deadline = Time::Game() + kRemoteLimit;
  while (!RemoteManager::IsReady() && Time::Game() <= deadline) co_await NextFrame();
}

// What the transaction makes of the cloud's record, and of the changes applied beside it. A piece of the record that
// cannot be read, as another client could write it, takes the phone's value once the changes are applied: a counter
// the phone changed comes out as the phone holds it, not as its step from nothing, and the record goes back whole.
// One that cannot be read at all is left as it stands, for nobody knows what it holds.
std::string WithChanges(const std::optional<std::string>& stored, const RecordChange::Batch& batch,
                        const UserFirebaseDatabase& whole) {
  std::optional<UserFirebaseDatabase> cloud;
  std::vector<CloudJson::Unread> unread;
  AppliedChanges applied;
  if (stored) {
    std::optional<CloudJson::ReadRecord> read = CloudJson::ReadEachField(*stored);
    if (!read) return *stored;
    cloud = UserFirebaseDatabase::MergeCopy(std::move(read->record));
    unread = std::move(read->unread);
    applied = AppliedChanges::In(*stored);
  }
  UserFirebaseDatabase changed = RecordChange::ApplyOnce(std::move(cloud), applied, batch, whole);
  CloudJson::TakePhonesValues(changed, whole, unread);
  changed.version = std::max(changed.version, whole.version);
  return applied.Beside(CloudJson::Write(changed));
}

// The cloud's record as the transaction left it; none when it failed.
std::optional<UserFirebaseDatabase> TakenRecord(const Awaited<CloudTransaction>& answer) {
  if (!answer.HasArrived() || answer.Value().outcome != Outcome::Completed || !answer.Value().json) return std::nullopt;
  auto record = CloudJson::Read<UserFirebaseDatabase>(*answer.Value().json);
  if (record) return UserFirebaseDatabase::MergeCopy(std::move(*record));
  return std::nullopt;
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

// The save has no time limit: a disk that cannot tell what it holds is asked again, and nothing plays without it.
Routine FirebaseDatabaseManager::OnAvailableDatabase() {
  co_await WaitFor(IsSaveLoaded, "DataManager");
  RoutineHandle timeOut = StartRoutine(TimeOut(kSignInLimit, "OnAvailableDatabase"));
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
  AnalyticsManager::Instance->SetAUserProperty("logged_in", "true");
  AnalyticsManager::Instance->Login("Android");
  co_await WaitForRemoteDefaults();

  co_await TakeAccount(userID);
  userID_ = userID;
  Log::Info("Firebase trying to get user data...");
  co_await SendChanges(userID);
  if (!UserFirebaseDatabase) Log::Warning("FAIL => RD Load Data; the phone's record goes on, and is sent later");
  if (!DataManager::Instance->Save()) Log::Error("Load => FAIL => Save DataManager");
  IsCompletedLoad = true;
}

// The phone may hold the account's record beside the save; while the disk cannot tell, the record waits for it.
Routine FirebaseDatabaseManager::TakeAccount(std::string userID) {
  while (!DataManager::Instance->TakeAccount(userID)) co_await Until(DataManager::IsReadDue);
}

void FirebaseDatabaseManager::Send() {
  if (!userID_.empty() && !isSending_ && Retries::IsDue(kSending)) StartRoutine(SendChanges(userID_));
}

// Even with no change to send, the answer brings the cloud's record as it stands; where the cloud has none, the
// phone's becomes it.
Routine FirebaseDatabaseManager::SendChanges(std::string userID) {
  const auto changes = DataManager::Instance->ChangesToSend();
  if (!changes) co_return;
  isSending_ = true;
  Awaited<CloudTransaction> answer;
  Service<CloudDatabase>().RunTransaction(
      UserPath(userID),
      [batch = *changes, whole = DataManager::Record()](const std::optional<std::string>& stored) {
        return WithChanges(stored, batch, whole);
      },
      answer.Receiver());
  co_await AwaitAnswer(&answer, Time::Real() + kReadLimit);
  isSending_ = false;

  std::optional<::UserFirebaseDatabase> cloud = TakenRecord(answer);
  if (!cloud) {
    Retries::Failed(kSending, "no answer, or a refusal");
    co_return;
  }
  Retries::Succeeded(kSending);
  UserFirebaseDatabase = cloud;
  DataManager::Instance->TookChanges(userID, *changes, std::move(*cloud));
  Log::Info("Firebase UserFirebaseDatabase Crated and Saved..");
}

void FirebaseDatabaseManager::GoOnWithLocalRecord() { StartRoutine(TakeRecordOnceSignedIn()); }

// Once the phone's record is read. A player may still sign in during this run, by a late answer or from the profile
// page. A record of nobody, such as an offline first run's, is then that account's; another's stays in play until the
// next start.
Routine FirebaseDatabaseManager::TakeRecordOnceSignedIn() {
  co_await Until(IsSaveLoaded);
  IsCompletedLoad = true;
  const auto& signIn = GooglePlayServiceManager::Instance;
  co_await Until([&] { return signIn && signIn->IsLogin && IsPathSegment(signIn->UserID); });
  if (IsLoggedIn()) co_return;
  const std::string userID = signIn->UserID;
  co_await TakeAccount(userID);
  userID_ = userID;
}
