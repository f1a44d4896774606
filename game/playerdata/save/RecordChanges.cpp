// The record's changes to the cloud, and the records of the accounts that played on the phone.

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/storage/Files.h"
#include "engine/storage/Retries.h"
#include "game/foundation/events/VaskEventManager.h"
#include "game/playerdata/cloud/RecordChange.h"
#include "game/playerdata/save/DataManager.h"
#include "game/playerdata/save/SaveFile.h"
#include "platform/Device.h"

// The changes of one run are told apart from every other's by a source of their own, drawn at its first change: a
// record copied to another phone, with its folder, must not number its changes as the first phone does.
std::string DataManager::NextChangeId(const UserSave& record) {
  if (changeSource_.empty()) changeSource_ = Service<Device>().UniqueId();
  const int latest = RecordChange::LatestNumber(changeSource_, record.unsentChanges, record.answeredChanges);
  return RecordChange::Id(changeSource_, latest + 1);
}

void DataManager::StartChangesAfresh() {
  changedFrom_ = Record();
  isChangeOpen_ = false;
}

// Only a record that belongs to an account has changes: a record of nobody joins its account whole, as a first run.
void DataManager::CaptureChange() {
  UserSave& user = User();
  if (!user.HasUserID()) return;
  if (std::exchange(isChangeOpen_, false)) user.unsentChanges.pop_back();
  auto change = isFirstRun_ ? RecordChange::FirstRun(user.UserFirebaseDatabase, firstRunStart_, user.firstRunDeliveries,
                                                     NextChangeId(user))
                            : RecordChange::Between(changedFrom_, user.UserFirebaseDatabase, NextChangeId(user));
  if (!change) return;
  user.unsentChanges.push_back(std::move(*change));
  isChangeOpen_ = true;
}

// A first run's change stays open until it is sent: all that the run plays is its gain.
void DataManager::SealChange() {
  CaptureChange();
  if (!isFirstRun_) StartChangesAfresh();
}

// What is played now joins the account as a first run's gains.
bool DataManager::IsFirstRunsPlay() const { return !User().HasUserID() || isFirstRun_; }

// A first run's change is the whole record, so a delivery in it is kept apart as well: the cloud may hold that purchase
// already, from another phone to which the store offered it too.
void DataManager::KeepFirstRunDelivery(const UserFirebaseDatabase& before) {
  const auto isNew = [&](const std::string& mark) { return std::ranges::count(before.deliveredPurchases, mark) == 0; };
  if (std::ranges::none_of(Record().deliveredPurchases, isNew)) return;
  if (auto delivery = RecordChange::Between(before, Record(), RecordChange::Id("delivery", 0))) {
    User().firstRunDeliveries.push_back(std::move(*delivery));
  }
}

void DataManager::AddChange(const std::string& change) {
  SealChange();
  Record() = RecordChange::Apply(Record(), change);
  User().unsentChanges.push_back(change);
  StartChangesAfresh();
}

bool DataManager::TakeAccount(const std::string& userID) {
  UserSave& user = User();
  if (user.UserID == userID) return true;
  std::optional<UserSave> own;
  try {
    own = OwnRecordOf(userID);
  } catch (const std::system_error& error) {
    Retries::Failed(kReading, error.what());
    return false;
  }
  Retries::Succeeded(kReading);
  SealChange();
  if (user.HasUserID()) user.firstRunDeliveries.clear();  // its first run's change, if any, holds them now
  const bool beginsAfresh = !own;
  if (user.HasUserID()) {
    Log::Info("DataManager => {}'s record goes beside the save, and {}'s is in play", user.UserID, userID);
    setAside_.push_back(std::exchange(user, own ? std::move(*own) : UserSave(Version)));
    if (beginsAfresh) firstRunStart_ = user.UserFirebaseDatabase;
  } else if (own) {
    Log::Info("DataManager => The play of nobody's record joins {}'s own", userID);
    const UserSave played = std::exchange(user, std::move(*own));
    AddChange(RecordChange::FirstRun(played.UserFirebaseDatabase, firstRunStart_, played.firstRunDeliveries,
                                     NextChangeId(user)));
  }
  user.UserID = userID;
  // A record that began without the account's joins it as a first run.
  isFirstRun_ = beginsAfresh;
  StartChangesAfresh();
  Save();
  return true;
}

// One set aside and not written yet is newer than its file.
std::optional<UserSave> DataManager::OwnRecordOf(const std::string& userID) {
  const auto waiting = std::ranges::find(setAside_, userID, &UserSave::UserID);
  if (waiting == setAside_.end()) return ReadAccount(userID);
  UserSave own = std::move(*waiting);
  setAside_.erase(waiting);
  return own;
}

std::optional<UserSave> DataManager::ReadAccount(const std::string& userID) {
  std::optional<UserSave> stored = ReadRecord(AccountPath(userID));
  if (!stored || stored->UserID == userID) return stored;
  Log::Error("DataManager => The record beside the save for {} is {}'s", userID, stored->UserID);
  return std::nullopt;
}

std::optional<RecordChange::Batch> DataManager::ChangesToSend() {
  if (IsHolding() || !Save()) return std::nullopt;
  isFirstRun_ = false;
  StartChangesAfresh();
  UserSave& user = User();
  user.firstRunDeliveries.clear();  // the first run's change, saved, holds them
  const auto now = std::chrono::floor<std::chrono::seconds>(Time::Now()).time_since_epoch().count();
  return RecordChange::Batch{user.unsentChanges, user.answeredChanges, now};
}

// The answer reaches the save together with what it answered: the changes sent go, and the phone, which never sends
// them again, names their sources in its next transaction, so that the cloud forgets them.
void DataManager::TookChanges(const std::string& userID, const RecordChange::Batch& sent, UserFirebaseDatabase cloud) {
  UserSave& user = User();
  if (user.UserID != userID) return;  // the record went aside meanwhile; it sends them again, and they count once
  SealChange();
  isFirstRun_ = false;
  const auto wasSent = [](const std::vector<std::string>& list) {
    return [&list](const std::string& each) { return std::ranges::count(list, each) > 0; };
  };
  std::erase_if(user.unsentChanges, wasSent(sent.changes));
  std::erase_if(user.answeredChanges, wasSent(sent.answered));
  user.answeredChanges = RecordChange::WithAnswered(std::move(user.answeredChanges), sent.changes);
  for (const std::string& change : user.unsentChanges) cloud = RecordChange::Apply(std::move(cloud), change);
  const UserFirebaseDatabase was = std::exchange(user.UserFirebaseDatabase, std::move(cloud));
  StartChangesAfresh();
  Save();
  // What other phones did shows at once.
  const UserFirebaseDatabase& now = Record();
  if (was.coin != now.coin) VaskEventManager::TriggerEvent(events::kCoinUpdated, now.coin);
  if (was.heart != now.heart || was.infiniteHeartTimeInfo != now.infiniteHeartTimeInfo) {
    VaskEventManager::TriggerEvent(events::kHeaderHeartAmount);
  }
}
