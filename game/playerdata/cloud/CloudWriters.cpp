#include "engine/core/EnumNames.h"
#include "engine/core/Runtime.h"
#include "game/playerdata/cloud/CloudJson.h"
#include "game/playerdata/cloud/FirebaseDatabaseManager.h"
#include "game/playerdata/save/DataManager.h"
#include "game/services/social/FacebookGamingServiceManager.h"
#include "platform/CloudDatabase.h"

using CloudJson::Write;

namespace {

UserFirebaseDatabase& Record() { return DataManager::Record(); }

bool IsSocialLoggedIn() {
  return FacebookGamingServiceManager::Instance && FacebookGamingServiceManager::Instance->IsFacebookLoggedIn();
}

// Where the event stands in the list. One that is not there yet is appended.
size_t PlaceEvent(std::vector<EventScoreList>& events, const EventScoreList& event) {
  const size_t index = std::ranges::find(events, event.eventName, &EventScoreList::eventName) - events.begin();
  if (index == events.size()) events.push_back(event);
  return index;
}

}  // namespace

void FirebaseDatabaseManager::WriteUnder(const std::string& reference, const std::string& child,
                                         const std::string& json) const {
  if (reference.empty()) return;
  const bool isTaken = Service<CloudDatabase>().SetJson(reference + '/' + child, json);
  if (!isTaken && reference == userReference_) MarkUnsent(DataManager::User().UserID);
}

void FirebaseDatabaseManager::WriteUser(const std::string& child, const std::string& json, std::string_view logLine) {
  if (!IsLoggedIn()) return;
  DataManager::Instance->IsHolding() ? HoldWrite(child, json) : WriteUnder(userReference_, child, json);
  Log::Info("{}", logLine);
}

// A later write of a node replaces what was held for it and inside it, and goes into a node held around it.
void FirebaseDatabaseManager::HoldWrite(std::string child, const std::string& json) {
  while (child.ends_with('/')) child.pop_back();
  const auto isInside = [](const std::string& path, const std::string& node) { return path.starts_with(node + '/'); };
  std::erase_if(heldWrites_, [&](const auto& held) { return held.first == child || isInside(held.first, child); });
  for (auto& [node, value] : heldWrites_) {
    if (isInside(child, node)) {
      value = CloudJson::WithNode(value, child.substr(node.size() + 1), json);
      return;
    }
  }
  heldWrites_.emplace_back(child, json);
}

bool FirebaseDatabaseManager::SendHeldWrites() {
  const auto writes = std::exchange(heldWrites_, {});
  if (writes.empty() || userReference_.empty()) return true;
  return Service<CloudDatabase>().UpdateChildren(userReference_, writes) || MarkUnsent(DataManager::User().UserID);
}

void FirebaseDatabaseManager::WriteFriendsBoard(const std::string& child, const std::string& json,
                                                std::string_view logLine) const {
  if (!IsLoggedIn()) return;
  WriteUnder(userFacebookReference_, child, json);
  Log::Info("{}", logLine);
}

void FirebaseDatabaseManager::UpdateDataCoin(int value) { WriteUser("coin", Write(value), "Update => UpdateDataCoin"); }

void FirebaseDatabaseManager::UpdateDataVersion(int value) {
  if (value != Record().version) WriteUser("version", Write(value), "Update => UpdateDataVersion");
}

void FirebaseDatabaseManager::UpdateDataUserLevelScores(const std::vector<int>& newList) {
  WriteUser("userLevelScore", Write(newList), "Update => UpdateDataUserLevelScores");
}

void FirebaseDatabaseManager::UpdateDataUserPowerUps(const std::vector<int>& amount) {
  WriteUser("powerUpAmounts", Write(amount), "Update => UpdateDataUserAllPowerUps");
}

void FirebaseDatabaseManager::UpdateDataUserPowerUpAmount(PowerUpType powerUpType, int amount) {
  WriteUser(fmt::format("powerUpAmounts/{}", Index(powerUpType)), Write(amount),
            "Update => UpdateDataUserPowerUpAmount");
}

void FirebaseDatabaseManager::UpdateDataUserSupports(const std::vector<int>& amount) {
  WriteUser("supportAmounts", Write(amount), "Update => UpdateDataUserAllSupport");
}

void FirebaseDatabaseManager::UpdateDataUserSupportAmount(SupportType supportType, int amount) {
  WriteUser(fmt::format("supportAmounts/{}", Index(supportType)), Write(amount),
            "Update => UpdateDataUserSupportAmount");
}

void FirebaseDatabaseManager::UpdateDataUserTipBox(const std::vector<int>& amount) {
  WriteUser("ownedTipBox", Write(amount), "Update => ownedTipBox");
}

void FirebaseDatabaseManager::UpdateUserHeart() {
  WriteUser("heart", Write(Record().heart), "Update... UpdateUserHeart");
}

void FirebaseDatabaseManager::UpdateUserIAP() { WriteUser("iap", Write(Record().iap), "update... UpdateUserIAP"); }

void FirebaseDatabaseManager::UpdateUserAdLevel() {
  WriteUser("levelRemoveAd", Write(Record().levelRemoveAd), "update... UpdateUserAdLevel");
}

void FirebaseDatabaseManager::UpdateUserLuckySpin() {
  WriteUser("spin", Write(Record().spin), "update... UpdateUserSpinTime");
}

void FirebaseDatabaseManager::UpdateUserHeartFillTime() {
  WriteUser("nextHeartTimeInfo", Write(Record().nextHeartTimeInfo), "Update... nextHeartTimeInfo");
}

void FirebaseDatabaseManager::UpdateInfiniteHeart() {
  WriteUser("infiniteHeartTimeInfo", Write(Record().infiniteHeartTimeInfo), "Update... infiniteHeartTimeInfo");
}

void FirebaseDatabaseManager::UpdateQuest() { WriteUser("quest", Write(Record().quest), "Update... Quest"); }

void FirebaseDatabaseManager::UpdateAchievement() {
  WriteUser("achievements", Write(Record().achievements), "Update... Achievements");
}

void FirebaseDatabaseManager::UpdateFreeTipBox() {
  WriteUser("freeTipBox", Write(Record().freeTipBox), "Update... FreeTipBox");
}

void FirebaseDatabaseManager::UpdateDeliveredPurchases() {
  WriteUser("deliveredPurchases", Write(Record().deliveredPurchases), "Update => UpdateDeliveredPurchases");
}

void FirebaseDatabaseManager::UpdateEventScore(const std::string& eventName, const std::vector<int>& scoreList) {
  if (!IsLoggedIn()) return;
  const EventScoreList event{eventName, scoreList};
  WriteUser(fmt::format("eventScores/{}/", PlaceEvent(Record().eventScores, event)), Write(event),
            "Update... Event Score");
}

void FirebaseDatabaseManager::UpdateDataFacebookID(bool isLoggedIn, const std::string& fbID) {
  if ((!isLoggedIn && !IsSocialLoggedIn()) || fbID == Record().fbid) return;
  WriteUnder(userReference_, "fbid", Write(fbID));
  Log::Info("Update => Updated Facebook ID");
}

void FirebaseDatabaseManager::UpdateDataUserFacebookLevelScore(const std::vector<int>& newList) {
  WriteFriendsBoard("userLevelScore/", Write(newList), "Update => UpdateDataUserFacebookLevelScore");
}

void FirebaseDatabaseManager::UpdateDataUserFacebookLevelScore(int currentLevel, int score) {
  WriteFriendsBoard(fmt::format("userLevelScore/{}", currentLevel), Write(score),
                    "Update => UpdateDataUserFacebookLevelScore");
}

void FirebaseDatabaseManager::UpdateEventScoreFacebook(const std::string& eventName,
                                                       const std::vector<int>& scoreList) {
  if (!IsSocialLoggedIn()) return Log::Info("Facebook is not logged in");
  if (!IsLoggedIn()) return Log::Info("Update Event Score Facebook => Firebase not logged in");

  const EventScoreList event{eventName, scoreList};
  const size_t index = PlaceEvent(DataManager::User().UserFacebookFirebaseDatabase.eventScores, event);
  Log::Info("Update Event Score Facebook => UserFacebookFirebaseDatabase not null");
  Log::Info("Update Event Score Facebook => Event Score Event Name : {}", eventName);
  Log::Info("Update Event Score Facebook => Event Scores is not null");
  Log::Info("Update Event Score Facebook => Event Index {}", index);
  WriteFriendsBoard(fmt::format("eventScores/{}/", index), Write(event), "Update... Event Score");
}
