#include "backends/sandbox/commerce/SandboxStore.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/core/Runtime.h"
#include "platform/PhoneScreens.h"

SandboxStore::SandboxStore(Switchboard& board) : ledger(board), board_(board) {
  board_.conditionsChanged.Add(Bind(this, [this] {
    if (std::exchange(awaitsConnection_, false)) Connect();
  }));
}

void SandboxStore::Initialize(std::vector<ProductDefinition> catalogue, Ref<StoreListener> listener) {
  catalogue_ = std::move(catalogue);
  listener_ = std::move(listener);
  Connect();
}

void SandboxStore::Connect() {
  board_.Answer(SandboxService::Store, "initialize", [this](Fault fault) {
    awaitsConnection_ = board_.IsOffline();
    if (awaitsConnection_) return;
    if (fault == Fault::Fail) return listener_->OnInitializeFailed(StoreFailure::StoreUnavailable);
    if (catalogue_.empty()) return listener_->OnInitializeFailed(StoreFailure::NothingToSell);

    listener_->OnInitialized();
    for (const LedgerEntry& entry : ledger.Entries()) {
      if (entry.state == PurchaseState::Pending) Deliver(entry);
    }
  });
}

std::optional<Product> SandboxStore::FindProduct(const std::string& id) const {
  const auto found = std::ranges::find(catalogue_, id, &ProductDefinition::id);
  if (found == catalogue_.end()) return std::nullopt;
  return Product{*found, fmt::format("${:.2f}", found->listPrice), "USD", found->listPrice};
}

void SandboxStore::InitiatePurchase(const std::string& id) {
  board_.AnswerOnline(SandboxService::Store, "purchase", [=, this](Fault fault) {
    const auto product = FindProduct(id);
    if (!product) return listener_->OnPurchaseFailed({{id}}, PurchaseFailure::UnknownProduct);
    if (fault == Fault::Fail) return listener_->OnPurchaseFailed(*product, PurchaseFailure::StoreUnavailable);
    Service<PhoneScreens>().ShowPurchaseSheet(*product, Bind(this, &SandboxStore::OnSheetAnswer, *product));
  });
}

// A one-time product that the account already has is handed over again, not sold twice.
void SandboxStore::OnSheetAnswer(const Product& product, bool confirmed) {
  if (!confirmed) return listener_->OnPurchaseFailed(product, PurchaseFailure::Cancelled);
  if (const auto owned = FindOwned(product.definition.id)) return Deliver(*owned);
  try {
    Deliver(ledger.Add(product.definition.id));
  } catch (const std::exception& error) {
    Log::Warning("SandboxStore => The purchase of {} was not booked: {}", product.definition.id, error.what());
    listener_->OnPurchaseFailed(product, PurchaseFailure::StoreUnavailable);
  }
}

void SandboxStore::Deliver(const LedgerEntry& entry) {
  board_.Answer(SandboxService::Store, "deliver", [=, this](Fault fault) {
    auto purchase = FindProduct(entry.productId);
    if (!purchase) return;
    purchase->transactionId = entry.transactionId;
    purchase->receipt = fault == Fault::Rubbish ? kRubbish : entry.receipt;
    listener_->ProcessPurchase(*purchase);
  });
}

// A confirmation that does not reach the ledger leaves the purchase pending, so it is offered again at the next start.
bool SandboxStore::ConfirmPendingPurchase(const Product& purchase) {
  const bool isConsumable = purchase.definition.type == ProductType::Consumable;
  try {
    ledger.SetState(purchase.transactionId, isConsumable ? PurchaseState::Consumed : PurchaseState::Owned);
    return true;
  } catch (const std::exception& error) {
    Log::Warning("SandboxStore => The confirmation of {} was lost: {}", purchase.transactionId, error.what());
    return false;
  }
}

void SandboxStore::RestoreTransactions(Callback<bool> onRestored) {
  board_.AnswerOnline(SandboxService::Store, "restore",
                      [onRestored](Fault fault) { onRestored(fault != Fault::Fail); });
}

bool SandboxStore::IsOwned(const std::string& id) const { return FindOwned(id).has_value(); }

std::optional<LedgerEntry> SandboxStore::FindOwned(const std::string& id) const {
  for (const LedgerEntry& entry : ledger.Entries()) {
    if (entry.productId == id && entry.state == PurchaseState::Owned) return entry;
  }
  return std::nullopt;
}
