#include "backends/sandbox/commerce/Ledger.h"

#include "backends/sandbox/core/Account.h"
#include "backends/sandbox/core/Json.h"
#include "backends/sandbox/core/TimeText.h"
#include "engine/core/EnumNames.h"
#include "engine/storage/Files.h"

namespace {

std::string ReceiptOf(const std::string& transactionId, const std::string& productId) {
  const Json order{{"orderId", transactionId}, {"productId", productId}, {"purchaseTime", TimeText(Time::Now())}};
  const Json payload{{"json", JsonText(order)}, {"signature", "signed-" + transactionId}};
  return JsonText({{"Store", "Sandbox"}, {"TransactionID", transactionId}, {"Payload", JsonText(payload)}});
}

}  // namespace

std::vector<LedgerEntry> Ledger::Entries() const {
  const Json purchases = board_.server.Get(document_);
  std::vector<LedgerEntry> entries;
  for (const auto& [transactionId, purchase] : purchases.items()) {
    const auto state = ParseEnum<PurchaseState>(purchase.value("state", ""));
    entries.push_back({transactionId, purchase.value("product", ""), state.value_or(PurchaseState::Pending),
                       purchase.value("receipt", "")});
  }
  return entries;
}

LedgerEntry Ledger::Add(const std::string& productId) {
  LedgerEntry entry{.productId = productId};
  Files::ReportStep(document_, Files::Step::Write);
  board_.server.Update(document_, [&](Json& purchases) {
    entry.transactionId = fmt::format("{}-{}", Account::CloudUserId(board_.config.account), purchases.size() + 1);
    entry.receipt = ReceiptOf(entry.transactionId, productId);
    purchases[entry.transactionId] = {
        {"product", productId}, {"state", EnumName(entry.state)}, {"receipt", entry.receipt}};
  });
  return entry;
}

void Ledger::SetState(const std::string& transactionId, PurchaseState state) {
  Files::ReportStep(document_, Files::Step::Write);
  board_.server.Update(document_, [&](Json& purchases) {
    if (purchases.contains(transactionId)) purchases[transactionId]["state"] = EnumName(state);
  });
}
