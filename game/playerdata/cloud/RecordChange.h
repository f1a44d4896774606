#pragma once

#include <optional>
#include <string>
#include <vector>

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
// the cloud has none. A carried-over change is the whole record of an earlier version of the game that did not reach
// the cloud: as those versions did, the phone's values go over the cloud's, which keeps only what can never be lost
// again (UserFirebaseDatabase::KeepGainsOf).
//
// A change is stored and sent as a JSON text: {"id": "<source>:<number>", ...}. The cloud's record keeps, in
// appliedChanges, the number of the latest change of each source that it holds, for the last hundred sources; the
// numbers of one source rise. A source is one run of the game on one phone.
namespace RecordChange {

// The change that turns `before` into `after`; none when they do not differ.
std::optional<std::string> Between(const UserFirebaseDatabase& before, const UserFirebaseDatabase& after,
                                   const std::string& id);
// The change of a first run that began as `start` and ended as `played`.
std::string FirstRun(const UserFirebaseDatabase& played, const UserFirebaseDatabase& start, const std::string& id);
// The change that carries over a record that an earlier version played as `played` and did not send.
std::string CarriedOver(const UserFirebaseDatabase& played, const std::string& id);

// "<source>:<number>".
std::string Id(const std::string& source, int number);
// The change's id; empty for a text that is no change.
std::string IdOf(const std::string& change);
// The highest number of `source` among the changes and the record's appliedChanges; 0 when there is none.
int LatestNumber(const std::string& source, const std::vector<std::string>& changes,
                 const UserFirebaseDatabase& record);

// `record` with the change applied. It does not look at appliedChanges.
UserFirebaseDatabase Apply(UserFirebaseDatabase record, const std::string& change);
// What the cloud's record becomes with `changes` applied, oldest first, each that it does not hold yet, with
// appliedChanges updated. Where the cloud holds no record, the phone's `whole` record, which holds every change
// already, becomes it, with every change counted as applied.
UserFirebaseDatabase ApplyOnce(std::optional<UserFirebaseDatabase> cloud, const std::vector<std::string>& changes,
                               const UserFirebaseDatabase& whole);

}  // namespace RecordChange
