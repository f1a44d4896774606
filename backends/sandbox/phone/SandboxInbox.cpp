/*
 * Turns .json files found in an account's folder into opened pushes or activated links, and
 * records the push tags. Poll gathers the files, at most once a second and only after Initialize
 * has supplied a handler, and hands them to Open one by one. Drop writes such a file from within
 * the program, for a later Poll to find.
 */
#include "backends/sandbox/phone/SandboxInbox.h"

#include <set>

#include "backends/sandbox/core/Account.h"
#include "backends/sandbox/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/storage/Files.h"
#include "platform/CloudDatabase.h"

SandboxInbox::SandboxInbox(Switchboard& board, DeepLinks& links)
    : board_(board), links_(links), tags_(board, "push/tags.jsonl") {
  const std::string& account = board.config.account;
  // The account becomes a folder name here, so one that does not pass as a path segment is
  // replaced by its cloud user id.
  folder_ = board.config.servicesFolder / "inbox" / (IsPathSegment(account) ? account : Account::CloudUserId(account));
  std::filesystem::create_directories(folder_);
}

// Logged, as the push service's console would show it, so that a run can tell how often a tag was taken.
void SandboxInbox::SendTag(const std::string& name, const std::string& value, const std::string& reportId) {
  // A report id that is already held ends the call, so a repeated report neither logs nor sets the
  // tag again.
  if (tags_.Holds(reportId)) return;
  Log::Info("Push tag {} set to {}", name, value);
  board_.state.pushTags[name] = value;
  tags_.Append("tag", {{name, value}}, reportId);
}

void SandboxInbox::Initialize(const PushSettings& /*settings*/, Callback<OpenedPush> onOpened) {
  onOpened_ = std::move(onOpened);
}

void SandboxInbox::Drop(const std::string& json) {
  // The count rises before it is used and is padded to four digits, so 0001.json, 0002.json and so
  // on sort in the order they were dropped.
  Files::Replace(folder_ / fmt::format("{:04}.json", ++dropped_), json);
}

void SandboxInbox::Poll() {
  if (!onOpened_ || Time::Real() < nextLook_) return;
  nextLook_ = Time::Real() + 1;

  // The set sorts the paths, since a directory walk promises no order, and it lets the walk end
  // before Open starts removing files.
  std::set<std::filesystem::path> files;
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(folder_, ignored)) {
    if (entry.is_regular_file(ignored) && entry.path().extension() == ".json") files.insert(entry.path());
  }
  for (const auto& file : files) Open(file);
}

void SandboxInbox::Open(const std::filesystem::path& file) {
  const Json message = ParseJson(Files::Read(file).value_or(""));
  // Removed before it is judged, so a malformed file is reported once and not at every look.
  Files::Remove(file);
  if (!message.is_object()) return Log::Warning("Inbox => {} holds no JSON object", file.filename().string());
  // A link takes precedence: the message's other fields are then not read, and no push is opened.
  if (message.contains("link")) return links_.activated.Emit(PlainText(message["link"]));

  OpenedPush push;
  if (message.contains("actionId")) push.actionId = PlainText(message["actionId"]);
  const Json data = message.value("additionalData", Json());
  for (const auto& [key, value] : data.items()) push.additionalData[key] = PlainText(value);
  onOpened_(push);
}
