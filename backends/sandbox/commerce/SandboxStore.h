#pragma once

#include <vector>

#include "backends/sandbox/commerce/Ledger.h"
#include "platform/AppStore.h"

// An app store that charges nothing. It lists the catalogue at its dollar prices, asks on a sheet, and books the
// purchase before the game hears of it. Offline it starts at the next connection. Its calls are "initialize",
// "purchase", "deliver" and "restore"; under Fault::Rubbish its receipts are.
class SandboxStore : public AppStore, public Tracked {
 public:
  explicit SandboxStore(Switchboard& board);

  void Initialize(std::vector<ProductDefinition> catalogue, Ref<StoreListener> listener) override;
  std::optional<Product> FindProduct(const std::string& id) const override;
  void InitiatePurchase(const std::string& id) override;
  bool ConfirmPendingPurchase(const Product& purchase) override;
  void RestoreTransactions(Callback<bool> onRestored) override;
  bool IsOwned(const std::string& id) const override;

  Ledger ledger;

 private:
  void Connect();
  void OnSheetAnswer(const Product& product, bool confirmed);
  std::optional<LedgerEntry> FindOwned(const std::string& id) const;
  void Deliver(const LedgerEntry& entry);

  Switchboard& board_;
  std::vector<ProductDefinition> catalogue_;
  Ref<StoreListener> listener_;
  bool awaitsConnection_ = false;
};
