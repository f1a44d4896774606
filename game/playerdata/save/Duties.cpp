// What the record owes outside, done once the file holds it. Each duty goes on its own, so one that cannot be done
// holds up none of the others, and each is dropped from the record once done; every receiver drops a repeat.

#include "engine/storage/Retries.h"
#include "game/playerdata/cloud/FirebaseDatabaseManager.h"
#include "game/playerdata/save/DataManager.h"
#include "game/services/analytics/Reports.h"
#include "game/services/store/PurchaseManager.h"

void DataManager::DoWhatIsOwed() {
  if (isBehind_ || IsHolding()) return;
  UserSave& user = User();
  const bool confirmed = DoEach(user.unconfirmedPurchases, &PurchaseManager::ConfirmPurchase, "Telling the store");
  const bool reported = DoEach(user.unreportedSales, &PurchaseManager::ReportSale, "Reporting a sale");
  const bool told = DoEach(user.unsentReports, &Reports::SendKept, "Sending a report");
  if (confirmed || reported || told) Save();
  if (!user.unsentChanges.empty() && FirebaseDatabaseManager::Instance) FirebaseDatabaseManager::Instance->Send();
}

// Answers whether any was done.
bool DataManager::DoEach(std::vector<std::string>& owed, Duty (*duty)(const std::string&), std::string_view what) {
  if (owed.empty() || !Retries::IsDue(what)) return false;
  bool hasFailed = false;
  const size_t before = owed.size();
  std::erase_if(owed, [&](const std::string& each) {
    const Duty outcome = duty(each);
    hasFailed |= outcome == Duty::Failed;
    return outcome == Duty::Done;
  });
  if (hasFailed) {
    Retries::Failed(what, "its service did not take it");
  } else if (owed.size() < before) {
    Retries::Succeeded(what);
  }
  return owed.size() < before;
}
