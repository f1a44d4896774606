/*
 * Plays the social network on two stores: the phone's keeps which id is logged in, the server's
 * keeps the members' names and each player's posts. Logins, graph requests and shares go through
 * Ask, which settles faults in one place and runs the request's own step only when the network
 * answers. Initialize has to be answered before them, or they get an error. Graph then reads the
 * members that LogIn wrote, so accounts that share a server store see one another.
 */
#include "backends/sandbox/accounts/SandboxSocialNetwork.h"

#include "backends/sandbox/core/Account.h"
#include "backends/sandbox/core/Json.h"

namespace {

// On the phone, the id that is logged in; on the server, every member's name by id.
constexpr char kLogin[] = "social login";
constexpr char kMembers[] = "social members";

constexpr std::chrono::days kTokenLife(60);

}  // namespace

// The login outlives this object, for it is read back from the phone. A phone that holds another
// account's id starts logged out.
SandboxSocialNetwork::SandboxSocialNetwork(Switchboard& board)
    : board_(board), id_(Account::SocialId(board.config.account)), isLoggedIn_(board.phone.Get(kLogin) == id_) {}

void SandboxSocialNetwork::Initialize(Callback<> onComplete, Callback<bool> onGameShown) {
  gameShown_.Add(std::move(onGameShown));
  board_.Answer(SandboxService::Social, "initialize", [=, this](Fault fault) {
    // Rubbish still counts as initialized. The caller is told of completion either way, and has to
    // ask IsInitialized for the result.
    isInitialized_ = fault != Fault::Fail;
    onComplete();
  });
}

void SandboxSocialNetwork::LogIn(const std::vector<std::string>& /*readPermissions*/, Callback<SocialResult> onAnswer) {
  Ask("log in", onAnswer, [this] {
    // The login view needs no password here, so it comes and goes in an instant.
    gameShown_.Emit(false);
    gameShown_.Emit(true);
    // Keyed by id, so logging in again rewrites the same entry and adds no second member.
    board_.server.Update(kMembers, [this](Json& members) { members[id_] = board_.config.account; });
    SetLoggedIn(true);
    return SocialResult{.userId = id_};
  });
}

void SandboxSocialNetwork::SetLoggedIn(bool loggedIn) {
  isLoggedIn_ = loggedIn;
  board_.phone.TryPut(kLogin, loggedIn ? id_ : "");
}

std::optional<AccessToken> SandboxSocialNetwork::CurrentAccessToken() const {
  if (!isInitialized_ || !isLoggedIn_) return std::nullopt;
  // The life is counted from each call, not from the login: a token asked for on day 10 runs to
  // day 70.
  return AccessToken{id_, Time::Now() + kTokenLife};
}

void SandboxSocialNetwork::GraphRequest(const std::string& path, Callback<SocialResult> onAnswer) {
  Ask(path, onAnswer, [=, this] { return Graph(path); });
}

void SandboxSocialNetwork::ShareLink(const SocialLink& link, Callback<SocialResult> onAnswer) {
  Ask("share", onAnswer, [=, this] {
    SocialResult result;
    board_.server.Update("social posts/" + id_, [&](Json& posts) {
      posts.push_back({{"url", link.url}, {"title", link.title}, {"description", link.description}});
      // Numbered by the count after the push, so the first post of id 7 is "7_1" and the next
      // "7_2".
      result.postId = fmt::format("{}_{}", id_, posts.size());
    });
    return result;
  });
}

void SandboxSocialNetwork::Ask(const std::string& call, const Callback<SocialResult>& onAnswer,
                               std::function<SocialResult()> answer) {
  // Initialization is checked when the answer comes, not when the request is made.
  board_.AnswerOnline(SandboxService::Social, call, [=, this](Fault fault) {
    if (fault == Fault::Fail || !isInitialized_) return onAnswer({.error = "The social network cannot be reached"});
    // Runs under Rubbish too, so its effects stay though the reply is spoilt: such a login leaves
    // the player logged in.
    const SocialResult result = answer();
    onAnswer(fault == Fault::Rubbish ? SocialResult{.userId = kRubbish, .json = kRubbish} : result);
  });
}

SocialResult SandboxSocialNetwork::Graph(const std::string& path) const {
  if (!isLoggedIn_) return {.error = "An access token is required"};

  const Json members = board_.server.Get(kMembers);
  Json friends = Json::array();
  for (const auto& [id, name] : members.items()) {
    const Json member{{"id", id}, {"name", name}};
    // The player's own node is "/me" and not the id. With members 1 and 2 and the player as 1,
    // "/me" and "/2" are found while "/1" is an unknown path.
    const std::string node = '/' + (id == id_ ? "me" : id);
    if (path == node) return {.json = JsonText(member)};
    if (path == node + "/picture?type=square") return {.picture = Account::Picture(PlainText(name))};
    if (id != id_) friends.push_back(member);
  }
  // Answered after the loop, once the list holds every member but the player.
  if (path == "/me/friends") return {.json = JsonText({{"data", friends}})};
  return {.error = "Unknown path " + path};
}
