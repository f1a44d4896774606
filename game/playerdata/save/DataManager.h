#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/playerdata/cloud/RecordChange.h"
#include "game/playerdata/record/UserSave.h"

// Owns the player's record. It reads the save file when it is created, which must be after RemoteManager. Nothing is
// saved at pause or quit: whoever changes the record calls Save at once.
//
// A save commits everything that a change decided: the goods, the marks, what the phone still owes outside (the
// store's confirmation, the sale's report, the reports that a change held for one save made) and, for a record that
// belongs to an account, the change to the cloud's record since the last save, among the record's unsent changes. Only
// once a save has gone through is anything owed done (DoWhatIsOwed), each duty apart from the others, and each is
// dropped from the record once done. A save that fails, on a full disk say, keeps the record in memory and is tried
// again on the schedule of Retries.
//
// The phone keeps a record for each account that played on it: the save holds the one in play, and the others lie
// beside it (AccountPath) until their account signs in again.
class DataManager : public Component {
 public:
  // How a try at something owed outside went: Waits is for a service that is not ready to be asked yet.
  enum class Duty { Done, Waits, Failed };

  static constexpr char Directory[] = "gData";
  static constexpr char File[] = "ht3ds.hl";

  static inline Ref<DataManager> Instance;
  // The record, and its cloud-shaped part.
  static UserSave& User() { return Instance->UserData.value(); }
  static UserFirebaseDatabase& Record() { return User().UserFirebaseDatabase; }

  static std::filesystem::path Path();
  static std::filesystem::path FullPath();
  // Where the phone keeps the record of an account that is not in play.
  static std::filesystem::path AccountPath(const std::string& userID);

  void OnCreate() override;
  void OnLateFrame() override;

  // Commits the record. On failure the old file stays, and so does the change in memory. Answers whether the file
  // holds the record.
  bool Save();
  // Runs `changes`, whose own saves wait, and then saves once: changes that belong together reach the disk together
  // or not at all. What they did to the cloud's record is a change of its own.
  void SaveOnce(const std::function<void()>& changes);
  // Inside SaveOnce.
  bool IsHolding() const { return heldSaves_ > 0; }
  // The last save failed, so the file is behind the record.
  bool IsBehind() const { return isBehind_; }
  // Deletes the file and the preferences that go with it. The record in memory stays.
  void DeleteDataBase();
  // A read of the record that the disk could not answer is due to be tried again.
  static bool IsReadDue();
  void ResetQuest();

  // Makes the record in play the account's. A record of nobody, such as an offline first run's, becomes the
  // account's, its play a first run's change; another account's record goes beside the save, and the account's own
  // comes back from there, or a new player's begins. The save that follows moves the other's aside before anything
  // of this account's reaches the save, so a failed write never shows one account's record to another. Answers false,
  // having changed nothing, while the disk cannot tell whether it holds the account's record: try again once
  // IsReadDue.
  bool TakeAccount(const std::string& userID);
  // The record's unsent changes, none of which changes after this: what the cloud is sent. None while the file is
  // behind the record, for the cloud may only hear of what the phone holds.
  std::optional<RecordChange::Batch> ChangesToSend();
  // The cloud took the batch `sent` of `userID`'s record and holds `cloud` now: the record becomes that, with the
  // changes made since.
  void TookChanges(const std::string& userID, const RecordChange::Batch& sent, UserFirebaseDatabase cloud);
  // Whether the cloud has been sent, and has taken, everything this record did.
  bool IsSent() const { return UserData && UserData->unsentChanges.empty(); }

  // The data version of this build.
  int Version = 50;
  // Always there once IsCompleted is set.
  std::optional<UserSave> UserData;
  bool IsCompleted = false;

 private:
  // The one schedule of the reads of records that the disk could not answer.
  static constexpr char kReading[] = "DataManager => Read Error";

  void Setup();
  bool TryOnce();
  void Load();
  bool IsOutdated(const UserSave& stored) const;
  // None for no file, and for a damaged one, which is set aside. Throws std::system_error while the disk cannot tell
  // what the file holds.
  static std::optional<UserSave> ReadRecord(const std::filesystem::path& path);
  void UpdateDatabase();
  void Create();
  static void DeleteMyPlayerPrefs();
  void TakeOverUnsentMark();
  bool Write();

  // The record's changes to the cloud (RecordChanges.cpp).
  void CaptureChange();
  void SealChange();
  void AddChange(const std::string& change);
  void StartChangesAfresh();
  bool IsFirstRunsPlay() const;
  void KeepFirstRunDelivery(const UserFirebaseDatabase& before);
  std::string NextChangeId(const UserSave& record);
  std::optional<UserSave> OwnRecordOf(const std::string& userID);
  static std::optional<UserSave> ReadAccount(const std::string& userID);

  // What the record owes outside (Duties.cpp).
  void DoWhatIsOwed();
  static bool DoEach(std::vector<std::string>& owed, Duty (*duty)(const std::string&), std::string_view what);

  int heldSaves_ = 0;
  bool isBehind_ = false;
  // The record as the file holds it, so that a save with nothing new writes nothing.
  std::optional<UserSave> written_;
  // Other accounts' records, to be put beside the save before the save takes this one's.
  std::vector<UserSave> setAside_;
  // The cloud's part as the record's unsent changes leave it, but for the last one while it is open: that one is
  // made anew from here at each save, until it is sent or a change of its own begins.
  UserFirebaseDatabase changedFrom_;
  bool isChangeOpen_ = false;
  // The open change is a first run's, made anew from the whole record at each save until it is sent.
  bool isFirstRun_ = false;
  // The fresh record that a record of nobody, or an account's new one, began with: its gains are what it holds beyond.
  UserFirebaseDatabase firstRunStart_;
  std::string changeSource_;
};
