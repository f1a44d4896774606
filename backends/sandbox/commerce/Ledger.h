#pragma once

#include <string>
#include <vector>

#include "backends/sandbox/core/Switchboard.h"

// The store's book of one account's purchases. It lies with the servers, so it outlives the phone's data. Each change
// is one step of Files::BeforeEachStep, on the path "ledger/<account>", so that a test can fail it.
class Ledger {
 public:
  explicit Ledger(Switchboard& board) : board_(board), document_("ledger/" + board.config.account) {}

  std::vector<LedgerEntry> Entries() const;
  // Books a pending purchase and issues its receipt.
  LedgerEntry Add(const std::string& productId);
  void SetState(const std::string& transactionId, PurchaseState state);

 private:
  Switchboard& board_;
  std::string document_;
};
