#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/playerdata/cloud/AppliedChanges.h"
#include "game/playerdata/record/UserFirebaseDatabase.h"

// What a phone did to the player's record, kept as a change rather than as values, so that it can be applied to
// whatever the cloud's record has become since, by other phones too, and so that applying it again changes nothing:
// - counters (coins, hearts within their cap, each power-up and support) add up what the change added or took, and
//   never go below 0;
// - the lists of things owned (one-time products, tip boxes, marks of delivered purchases, bought offers) are united;
// - best scores keep the best, the ad removal level the higher;
// - time that was given (infinite hearts) adds up: the change carries the time that it added and when, which runs on
//   from the end of the record's where that still ran then; each free tip box given is added, as each counts apart;
// - a wait (the lucky spin's) keeps the later end;
// - a trophy or the quest that the change moved on within one tier moves on by as much where the record's stands on
//   that tier too; otherwise the one further on stays, and a trophy that the record lacks is added;
// - any other field takes the change's value.
// A change that delivers a purchase whose mark the record holds already is that delivery made on another phone of the
// account too, and is left out whole. The marks of delivered purchases keep only the newest (kMostDeliveredMarks).
// A first run's change is the whole record of a run that began from a fresh one, with the fresh one, whose counts
// depend on the remote values of its day: it joins the account's record as FirstRunGains tells, or becomes it where
// the cloud has none. It carries the changes of the deliveries that the run made too, so that the goods of a purchase
// that the account's record holds already, delivered on another phone, are left out of its gains. A carried-over
// change is the whole record of an earlier version of the game that did not reach the cloud: as those versions did,
// the phone's values go over the cloud's, which keeps only what can never be lost again
// (UserFirebaseDatabase::KeepGainsOf).
//
// A change is stored and sent as a JSON text: {"id": "<source>:<number>", ...}. The numbers of one source rise, and
// the cloud keeps the latest of each source that it holds beside its record (AppliedChanges). A source is one run of
// the game on one phone.
namespace RecordChange {

struct ChangeId {
  std::string source;
  int number = 0;
};

// What a phone sends in one transaction.
struct Batch {
  // The record's unsent changes, oldest first.
  std::vector<std::string> changes;
  // For each source whose changes the phone has had the cloud's answer to, and saved it, the id of the latest of
  // them: the phone never sends those again, so the cloud can forget them.
  std::vector<std::string> answered;
  // The phone's clock as it sends them, in seconds since the epoch.
  int64_t sentAt = 0;
};

// The change that turns `before` into `after`; none when they do not differ.
std::optional<std::string> Between(const UserFirebaseDatabase& before, const UserFirebaseDatabase& after,
                                   const std::string& id);
// The change of a first run that began as `start` and ended as `played`, with the changes of the deliveries that it
// made.
std::string FirstRun(const UserFirebaseDatabase& played, const UserFirebaseDatabase& start,
                     const std::vector<std::string>& deliveries, const std::string& id);
// The change that carries over a record that an earlier version played as `played` and did not send.
std::string CarriedOver(const UserFirebaseDatabase& played, const std::string& id);

// "<source>:<number>".
std::string Id(const std::string& source, int number);
// The parts of an id; none for a text that is no id.
std::optional<ChangeId> ParseId(const std::string& id);
// The change's id; empty for a text that is no change.
std::string IdOf(const std::string& change);
// The highest number of `source` among the changes and the ids of answered ones; 0 when there is none.
int LatestNumber(const std::string& source, const std::vector<std::string>& changes,
                 const std::vector<std::string>& answered);
// `answered` with the ids of the latest of `changes` of each source on top, one id a source.
std::vector<std::string> WithAnswered(std::vector<std::string> answered, const std::vector<std::string>& changes);

// `record` with the change applied, whether it was applied before or not.
UserFirebaseDatabase Apply(UserFirebaseDatabase record, const std::string& change);
// What the cloud's record becomes with the batch's changes applied, oldest first, each that `applied` does not hold
// yet, which then holds them, and no longer the answered ones. Where the cloud holds no record, the phone's `whole`
// record, which holds every change already, becomes it, with every change counted as applied.
UserFirebaseDatabase ApplyOnce(std::optional<UserFirebaseDatabase> cloud, AppliedChanges& applied, const Batch& batch,
                               const UserFirebaseDatabase& whole);

}  // namespace RecordChange
