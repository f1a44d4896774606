/*
 * Signs in the configured account when the answer comes due, and notes it in the phone's store so
 * that a later run starts signed in.
 */
#include "backends/sandbox/accounts/SandboxAuthentication.h"

#include "backends/sandbox/core/Account.h"
#include "backends/sandbox/core/Json.h"

namespace {

constexpr char kSignedIn[] = "signed-in account";

CloudUser UserOf(const std::string& account) { return {Account::CloudUserId(account), account}; }

}  // namespace

SandboxAuthentication::SandboxAuthentication(Switchboard& board) : board_(board) {
  if (const Json last = board_.phone.Get(kSignedIn); last.is_string()) user_ = UserOf(last.get<std::string>());
}

void SandboxAuthentication::SignIn(const std::string& serverAuthCode, Callback<Outcome> onEnded) {
  board_.AnswerOnline(SandboxService::Authentication, "sign in", [=, this](Fault fault) {
    const std::string& account = board_.config.account;
    // A wrong code fails whatever the fault was; the account "player" needs "code-for-player".
    if (serverAuthCode != AuthCodeOf(account)) fault = Fault::Fail;
    if (fault == Fault::None) {
      user_ = UserOf(account);
      board_.phone.TryPut(kSignedIn, account);
    } else if (fault == Fault::Rubbish) {
      // Set in memory only, so a later run restores the last real account.
      user_ = {kRubbish, kRubbish};
    }
    onEnded(OutcomeOf(fault));
  });
}
