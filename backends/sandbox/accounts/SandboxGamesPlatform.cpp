/*
 * Plays the games platform for the configured account: authenticating yields the code that cloud
 * sign-in expects, scores go into one server document per leaderboard, and showing a leaderboard
 * reads that document back. Each request ends in a callback given to AnswerOnline, which receives
 * the fault to act out.
 */
#include "backends/sandbox/accounts/SandboxGamesPlatform.h"

#include <algorithm>

#include "backends/sandbox/accounts/SandboxAuthentication.h"
#include "backends/sandbox/core/Account.h"
#include "backends/sandbox/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "platform/PhoneScreens.h"

namespace {

std::string DocumentOf(const std::string& leaderboardId) { return "leaderboards/" + leaderboardId; }

}  // namespace

void SandboxGamesPlatform::Authenticate(Callback<bool, std::string> onAnswer) {
  board_.AnswerOnline(SandboxService::GamesPlatform, "authenticate", [=, this](Fault fault) {
    // A refusal returns before authCode_ is touched, so a code from an earlier success stays.
    if (fault == Fault::Fail || !isActive_) return onAnswer(false, "The games platform cannot be reached");
    authCode_ = fault == Fault::Rubbish ? kRubbish : SandboxAuthentication::AuthCodeOf(board_.config.account);
    onAnswer(true, "Authentication succeeded");
  });
}

std::string SandboxGamesPlatform::UserName() const { return IsAuthenticated() ? board_.config.account : ""; }

Sprite SandboxGamesPlatform::Avatar() const {
  return IsAuthenticated() ? Account::Picture(board_.config.account) : Sprite();
}

void SandboxGamesPlatform::ReportScore(const std::string& leaderboardId, int score, Callback<bool> onReported) {
  board_.AnswerOnline(SandboxService::GamesPlatform, "report " + leaderboardId, [=, this](Fault fault) {
    // Only Fail is turned away here: under Rubbish the score is stored and reported as usual.
    if (fault == Fault::Fail) return onReported(false);
    try {
      board_.server.Update(DocumentOf(leaderboardId), [&](Json& scores) {
        // A new account's entry starts as null, which lets any first score in, even 0 or a
        // negative one. After that only a higher score counts: with 120 kept, 90 changes nothing
        // and 150 replaces it.
        Json& best = scores[board_.config.account];
        if (best.is_null() || best.get<int>() < score) best = score;
      });
    } catch (const std::runtime_error& error) {  // the servers' disk is full, say
      Log::Warning("Games platform => the score was not kept: {}", error.what());
      return onReported(false);
    }
    onReported(true);
  });
}

// A leaderboard that cannot be reached is shown empty.
void SandboxGamesPlatform::ShowLeaderboard(const std::string& leaderboardId) {
  board_.AnswerOnline(SandboxService::GamesPlatform, "show " + leaderboardId, [=, this](Fault fault) {
    // With any fault scores is null, which has no items, so rows stays empty.
    const Json scores = fault == Fault::None ? board_.server.Get(DocumentOf(leaderboardId)) : Json();
    std::vector<LeaderboardRow> rows;
    for (const auto& [account, score] : scores.items()) {
      rows.push_back({account, Account::Picture(account), score.get<int>(), account == board_.config.account});
    }
    // Highest first; equal scores keep the order in which the document lists them.
    std::ranges::stable_sort(rows, std::greater(), &LeaderboardRow::score);
    Service<PhoneScreens>().ShowLeaderboard(rows);
  });
}
