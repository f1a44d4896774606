#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Which of the changes sent from the phones the cloud's record holds: for each source of changes, the number of its
// latest, and when the cloud last heard of it. A change sent again, after a kill say, is then applied once.
//
// They lie in the cloud's node beside the record's fields, not among them: no record, on a phone or in a change,
// carries them, so nothing that writes the record's values, whole or in part, can take one back.
//
// A source is kept for as long as its phone may send its changes again, which is until that phone has saved the
// cloud's answer to them and said so in a later transaction (RecordChange::Batch::answered); so any number of runs on
// other phones between leave it there. A phone that never comes back is forgotten after kForgottenAfterSeconds.
class AppliedChanges {
 public:
  static constexpr int64_t kForgottenAfterSeconds = int64_t{366} * 24 * 60 * 60;

  // The ones kept in a node of the cloud as JSON; none where it keeps none, or what cannot be read.
  static AppliedChanges In(const std::string& node);
  // The JSON of a record with these beside its fields.
  std::string Beside(const std::string& record) const;

  // Whether the change of this id is applied already.
  bool Holds(const std::string& id) const;
  // The change of this id is applied, heard of at `now` (seconds since the epoch, by the sender's clock).
  void Count(const std::string& id, int64_t now);
  // Forgets each source up to the change that `answered` names for it, whose answer its phone has saved, and every
  // source not heard of for kForgottenAfterSeconds.
  void Forget(const std::vector<std::string>& answered, int64_t now);

  // "<source>:<number>" of each source's latest, oldest heard of first.
  std::vector<std::string> Ids() const;

 private:
  struct Entry {
    std::string source;
    int number = 0;
    int64_t heard = 0;
  };
  std::vector<Entry> entries_;
};
