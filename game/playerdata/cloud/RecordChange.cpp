#include "game/playerdata/cloud/RecordChange.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Log.h"
#include "game/playerdata/SaturatedSum.h"
#include "game/playerdata/cloud/FirstRunGains.h"
#include "game/playerdata/record/RecordJson.h"
#include "game/playerdata/remote/RemoteValues.h"

namespace {

using RecordJson::Json;
using Record = UserFirebaseDatabase;

constexpr char kFirstRun[] = "firstRun";
constexpr char kCarriedOver[] = "carriedOver";
// The fresh record that a first run began with.
constexpr char kStart[] = "start";
// The changes of the deliveries that a first run made, without their ids.
constexpr char kDeliveries[] = "deliveries";
// The best-score lists that a change sets as they stand.
constexpr char kReset[] = "reset";
// Where a trophy's value ([questID, tier, value]) and the quest's ([questID, value]) stand: what comes before it is
// the stage that a step moves on within.
constexpr size_t kTrophyValue = 2, kQuestValue = 1;

template <class T>
Json ToJson(const T& value) {
  return RecordJson::Codec<T>::Write(value);
}

template <class T>
T FromJson(const Json& node) {
  return RecordJson::Codec<T>::Read(node);
}

// A damaged save can hold a text that is not UTF-8; it goes out with replacement marks.
std::string ToText(const Json& change) { return change.dump(-1, ' ', false, Json::error_handler_t::replace); }

template <class T>
bool Holds(const std::vector<T>& list, const T& entry) {
  return std::ranges::find(list, entry) != list.end();
}

using RecordChange::ChangeId;
using RecordChange::ParseId;

// The change's JSON, which holds a good id; none for a text that is no change.
std::optional<Json> ParseChange(const std::string& text) {
  try {
    Json change = RecordJson::Parse(text);
    const auto id = change.find("id");
    if (change.is_object() && id != change.end() && id->is_string() && ParseId(id->get<std::string>())) return change;
  } catch (const std::exception&) {
    return std::nullopt;  // no JSON at all
  }
  return std::nullopt;
}

// The latest number of `source` among `ids`; 0 when there is none.
int LatestAmong(const std::string& source, const std::vector<std::string>& ids) {
  int latest = 0;
  for (const std::string& id : ids) {
    const std::optional<ChangeId> parsed = ParseId(id);
    if (parsed && parsed->source == source) latest = std::max(latest, parsed->number);
  }
  return latest;
}

// A counter never goes below 0.
void AddStep(int& count, int64_t step, int most = INT32_MAX) { count = std::clamp(SaturatedSum(count, step), 0, most); }

int CountAt(const std::vector<int>& counts, size_t kind) { return kind < counts.size() ? counts[kind] : 0; }

// Whether two trophies (or quests) stand on one stage, where a step moves on.
bool OnSameStage(const std::vector<int>& one, const std::vector<int>& other, size_t valueAt) {
  return one.size() > valueAt && other.size() > valueAt &&
         std::equal(one.begin(), one.begin() + valueAt, other.begin());
}

// The trophy of `questID` among `trophies`; none when they lack it.
template <class Trophies>
auto FindTrophy(Trophies& trophies, int questID) {
  const auto found = std::ranges::find_if(
      trophies, [&](const CapsuleList<int>& trophy) { return !trophy.data.empty() && trophy.data[0] == questID; });
  return found == trophies.end() ? nullptr : &found->data;
}

// Each field of the record with the rule by which a change carries it; `rule` has a member for each rule.
void ForEachField(auto& rule) {
  rule.Counter("coin", &Record::coin);
  rule.Counter("heart", &Record::heart, Record::kMostHearts);  // as HeartManager keeps it
  rule.Counters("powerUpAmounts", &Record::powerUpAmounts);
  rule.Counters("supportAmounts", &Record::supportAmounts);
  rule.Owned("iap", &Record::iap);
  rule.Owned("ownedTipBox", &Record::ownedTipBox);
  rule.Owned("deliveredPurchases", &Record::deliveredPurchases);
  rule.Owned("boughtOffers", &Record::boughtOffers);
  rule.Best("levelRemoveAd", &Record::levelRemoveAd);
  rule.Best("userLevelScore", &Record::userLevelScore);
  rule.Best("eventScores", &Record::eventScores);
  rule.AddedTime("infiniteHeartTimeInfo", &Record::infiniteHeartTimeInfo);
  rule.AddedBoxes("freeTipBox", &Record::freeTipBox);
  rule.LaterEnd("spin", &Record::spin);
  rule.Trophies("achievements");
  rule.Quest("quest");
  rule.Value("version", &Record::version);
  rule.Value("fbid", &Record::fbid);
  // It goes with the count of hearts, which adds up: each phone's clock is as good as another's.
  rule.Value("nextHeartTimeInfo", &Record::nextHeartTimeInfo);
}

// Writes into a change what each field of `after` holds beyond `before`.
struct Difference {
  const Record& before;
  const Record& after;
  Json& change;

  void Counter(const char* name, int Record::* field, int /*most*/ = 0) {
    if (after.*field != before.*field) change[name] = int64_t{after.*field} - before.*field;
  }

  // A missing entry counts 0. Lists that differ in length alone carry steps of 0, which lengthen the list.
  void Counters(const char* name, std::vector<int> Record::* field) {
    const std::vector<int>& was = before.*field;
    const std::vector<int>& is = after.*field;
    if (is == was) return;
    std::vector<int64_t> steps(std::max(was.size(), is.size()));
    for (size_t kind = 0; kind < steps.size(); ++kind) steps[kind] = int64_t{CountAt(is, kind)} - CountAt(was, kind);
    change[name] = ToJson(steps);
  }

  template <class T>
  void Owned(const char* name, std::vector<T> Record::* field) {
    std::vector<T> added;
    for (const T& entry : after.*field) {
      if (!Holds(before.*field, entry) && !Holds(added, entry)) added.push_back(entry);
    }
    if (!added.empty()) change[name] = ToJson(added);
  }

  template <class T>
  void Best(const char* name, T Record::* field) {
    Value(name, field);
    // Play never takes a level back; the developers' panel does, and then the list is set as it stands.
    if constexpr (kIsList<T>) {
      if ((after.*field).size() < (before.*field).size()) change[kReset].push_back(name);
    }
  }

  void AddedTime(const char* name, std::string Record::* field) {
    if (const auto added = FirstRunGains::TimeAdded(before.*field, after.*field)) change[name] = *added;
  }

  void AddedBoxes(const char* name, std::vector<FreeTipBoxInfo> Record::* field) {
    const std::vector<FreeTipBoxInfo> added = FirstRunGains::BoxesAdded(before.*field, after.*field);
    if (!added.empty()) change[name] = ToJson(added);
  }

  void LaterEnd(const char* name, std::string Record::* field) { Value(name, field); }

  void Trophies(const char* name) {
    Json moved = Json::array();
    for (const CapsuleList<int>& trophy : after.achievements) {
      if (trophy.data.size() <= kTrophyValue) continue;
      const std::vector<int>* was = FindTrophy(before.achievements, trophy.data[0]);
      if (!was || *was != trophy.data)
        moved.push_back(Progress(was ? *was : std::vector<int>{}, trophy.data, kTrophyValue));
    }
    if (!moved.empty()) change[name] = std::move(moved);
  }

  void Quest(const char* name) {
    if (after.quest.size() > kQuestValue && after.quest != before.quest) {
      change[name] = Progress(before.quest, after.quest, kQuestValue);
    }
  }

  template <class T>
  void Value(const char* name, T Record::* field) {
    if (after.*field != before.*field) change[name] = ToJson(after.*field);
  }

  // Where it reached, and, where it stayed on its stage, how far it moved on there.
  static Json Progress(const std::vector<int>& was, const std::vector<int>& is, size_t valueAt) {
    Json progress = {{"reached", ToJson(is)}};
    if (OnSameStage(was, is, valueAt)) progress["step"] = int64_t{is[valueAt]} - was[valueAt];
    return progress;
  }
};

// Applies to `record` each field that a change carries. The owned lists and the best scores are gathered in `gains`,
// which the record then keeps as it keeps any other record's.
struct Application {
  Record& record;
  const Json& change;
  Record gains;

  void Counter(const char* name, int Record::* field, int most = INT32_MAX) {
    if (const Json* step = Find(name)) AddStep(record.*field, step->get<int64_t>(), most);
  }

  void Counters(const char* name, std::vector<int> Record::* field) {
    const Json* found = Find(name);
    if (!found) return;
    const auto steps = FromJson<std::vector<int64_t>>(*found);
    std::vector<int>& counts = record.*field;
    if (counts.size() < steps.size()) counts.resize(steps.size());
    for (size_t kind = 0; kind < steps.size(); ++kind) AddStep(counts[kind], steps[kind]);
  }

  template <class T>
  void Owned(const char* name, T Record::* field) {
    Read(name, gains.*field);
  }

  template <class T>
  void Best(const char* name, T Record::* field) {
    const auto reset = change.find(kReset);
    const bool isReset = reset != change.end() && reset->is_array() && std::ranges::count(*reset, name) > 0;
    Read(name, isReset ? record.*field : gains.*field);
  }

  void AddedTime(const char* name, std::string Record::* field) {
    std::string added;
    if (Read(name, added)) FirstRunGains::AddTime(record.*field, added);
  }

  void AddedBoxes(const char* name, std::vector<FreeTipBoxInfo> Record::* field) {
    std::vector<FreeTipBoxInfo> added;
    if (Read(name, added)) FirstRunGains::AddBoxes(record.*field, added);
  }

  void LaterEnd(const char* name, std::string Record::* field) {
    std::string other;
    if (Read(name, other)) FirstRunGains::KeepLaterEnd(record.*field, other);
  }

  void Trophies(const char* name) {
    const Json* moved = Find(name);
    if (!moved) return;
    RecordJson::Require(moved->is_array(), "expected a list");
    for (const Json& progress : *moved) {
      const auto [reached, step] = ReadProgress(progress, kTrophyValue);
      std::vector<int>* trophy = FindTrophy(record.achievements, reached[0]);
      if (trophy && step && OnSameStage(*trophy, reached, kTrophyValue)) {
        AddStep((*trophy)[kTrophyValue], *step);
      } else {
        FirstRunGains::KeepTrophiesAhead(record.achievements, {CapsuleList<int>{reached}});
      }
    }
  }

  void Quest(const char* name) {
    const Json* progress = Find(name);
    if (!progress) return;
    const auto [reached, step] = ReadProgress(*progress, kQuestValue);
    if (step && OnSameStage(record.quest, reached, kQuestValue)) {
      AddStep(record.quest[kQuestValue], *step);
    } else {
      FirstRunGains::KeepQuestAhead(record.quest, reached);
    }
  }

  template <class T>
  void Value(const char* name, T Record::* field) {
    Read(name, record.*field);
  }

  const Json* Find(const char* name) const {
    const auto found = change.find(name);
    return found == change.end() ? nullptr : &*found;
  }

  template <class T>
  bool Read(const char* name, T& value) const {
    const Json* found = Find(name);
    if (found) value = FromJson<T>(*found);
    return found;
  }

  static std::pair<std::vector<int>, std::optional<int64_t>> ReadProgress(const Json& progress, size_t valueAt) {
    auto reached = FromJson<std::vector<int>>(progress.at("reached"));
    RecordJson::Require(reached.size() > valueAt, "expected a trophy or a quest");
    const auto step = progress.find("step");
    return {std::move(reached), step == progress.end() ? std::nullopt : std::optional(step->get<int64_t>())};
  }
};

// The store offers again only the last few purchases, so the oldest marks can go.
void KeepNewestMarks(Record& record) {
  std::vector<std::string>& marks = record.deliveredPurchases;
  if (std::ssize(marks) > Record::kMostDeliveredMarks)
    marks.erase(marks.begin(), marks.end() - Record::kMostDeliveredMarks);
}

// A store can offer one purchase to two phones of the account at once, and each delivers it. The delivery that reaches
// the cloud second finds the mark there already and is left out whole, goods and all: each delivery is a change of its
// own.
bool IsDeliveredAlready(const Record& record, const Json& change) {
  const auto marks = change.find("deliveredPurchases");
  if (marks == change.end()) return false;
  return std::ranges::any_of(FromJson<std::vector<std::string>>(*marks),
                             [&](const std::string& mark) { return Holds(record.deliveredPurchases, mark); });
}

// Takes back from a record what a change added to its counters and its time.
struct TakingBack {
  Record& record;
  const Json& change;

  void Counter(const char* name, int Record::* field, int most = INT32_MAX) {
    if (const auto step = change.find(name); step != change.end()) AddStep(record.*field, -step->get<int64_t>(), most);
  }

  void Counters(const char* name, std::vector<int> Record::* field) {
    const auto found = change.find(name);
    if (found == change.end()) return;
    const auto steps = FromJson<std::vector<int64_t>>(*found);
    std::vector<int>& counts = record.*field;
    for (size_t kind = 0; kind < steps.size() && kind < counts.size(); ++kind) AddStep(counts[kind], -steps[kind]);
  }

  void AddedTime(const char* name, std::string Record::* field) {
    if (const auto added = change.find(name); added != change.end()) {
      FirstRunGains::TakeTime(record.*field, added->get<std::string>());
    }
  }

  void AddedBoxes(const char* name, std::vector<FreeTipBoxInfo> Record::* field) {
    if (const auto added = change.find(name); added != change.end()) {
      for (const FreeTipBoxInfo& box : FromJson<std::vector<FreeTipBoxInfo>>(*added)) {
        if (const auto same = std::ranges::find(record.*field, box); same != (record.*field).end()) {
          (record.*field).erase(same);
        }
      }
    }
  }

  // What is owned, best or ends later adds nothing a second time, and neither does a trophy or the quest, which a
  // first run moves on only where it is ahead.
  void Owned(const char* /*name*/, auto /*field*/) {}
  void Best(const char* /*name*/, auto /*field*/) {}
  void LaterEnd(const char* /*name*/, auto /*field*/) {}
  void Trophies(const char* /*name*/) {}
  void Quest(const char* /*name*/) {}
  void Value(const char* /*name*/, auto /*field*/) {}
};

// A store that was not told of a delivery offers it again, to another phone of the account too, which delivers it in
// its first run. The goods of each such delivery that the account's record holds already are not the run's gains.
Record WithoutGoodsHeld(Record played, const Record& record, const Json& change) {
  const auto deliveries = change.find(kDeliveries);
  if (deliveries == change.end()) return played;
  RecordJson::Require(deliveries->is_array(), "expected a list");
  for (const Json& delivery : *deliveries) {
    if (!IsDeliveredAlready(record, delivery)) continue;
    Log::Info("Purchase already delivered on another phone => left out of the first run's gains");
    TakingBack back{played, delivery};
    ForEachField(back);
  }
  return played;
}

// A first run that does not tell its start began, as the first did, from the built-in counts.
void ApplyFirstRun(Record& record, const Json& change) {
  const Record played = WithoutGoodsHeld(FromJson<Record>(change.at(kFirstRun)), record, change);
  const auto start = change.find(kStart);
  record.KeepGainsOf(played);
  FirstRunGains::AddTo(
      record, played,
      start == change.end() ? Record::Fresh(played.version, DefaultAmounts{}) : FromJson<Record>(*start));
}

// The phone's values go over the record's, which keeps only what can never be lost again.
void ApplyCarriedOver(Record& record, Record carried) {
  carried.KeepGainsOf(record);
  record = std::move(carried);
}

void ApplyTo(Record& record, const Json& change) {
  if (change.contains(kFirstRun)) {
    ApplyFirstRun(record, change);
  } else if (const auto carried = change.find(kCarriedOver); carried != change.end()) {
    ApplyCarriedOver(record, FromJson<Record>(*carried));
  } else if (IsDeliveredAlready(record, change)) {
    Log::Info("Purchase already delivered on another phone => {}", change.at("id").get<std::string>());
  } else {
    Application application{record, change, {}};
    ForEachField(application);
    record.KeepGainsOf(application.gains);
  }
  KeepNewestMarks(record);
}

// The change's JSON; none, logged, for a text that is no change.
std::optional<Json> ReadChange(const std::string& text) {
  std::optional<Json> change = ParseChange(text);
  if (!change) Log::Warning("Warning => A text that is no change to the record is left out: {}", text.substr(0, 80));
  return change;
}

std::string IdIn(const Json& change) { return change.at("id").get<std::string>(); }

// `record` with the change applied; none, logged, for a change whose fields cannot be read.
std::optional<Record> Applied(Record record, const Json& change) {
  try {
    ApplyTo(record, change);
    return record;
  } catch (const std::exception& error) {
    Log::Warning("Warning => A change to the record that cannot be read is left out: {}", error.what());
    return std::nullopt;
  }
}

// A change that carries a whole record.
Json WholeRecord(const char* kind, const UserFirebaseDatabase& played, const std::string& id) {
  return Json{{"id", id}, {kind, ToJson(played)}};
}

}  // namespace

std::optional<std::string> RecordChange::Between(const UserFirebaseDatabase& before, const UserFirebaseDatabase& after,
                                                 const std::string& id) {
  Json change = {{"id", id}};
  Difference difference{before, after, change};
  ForEachField(difference);
  if (change.size() == 1) return std::nullopt;
  return ToText(change);
}

std::string RecordChange::FirstRun(const UserFirebaseDatabase& played, const UserFirebaseDatabase& start,
                                   const std::vector<std::string>& deliveries, const std::string& id) {
  Json change = WholeRecord(kFirstRun, played, id);
  change[kStart] = ToJson(start);
  for (const std::string& text : deliveries) {
    std::optional<Json> delivery = ReadChange(text);
    if (!delivery) continue;
    delivery->erase("id");
    change[kDeliveries].push_back(std::move(*delivery));
  }
  return ToText(change);
}

std::string RecordChange::CarriedOver(const UserFirebaseDatabase& played, const std::string& id) {
  return ToText(WholeRecord(kCarriedOver, played, id));
}

std::string RecordChange::Id(const std::string& source, int number) { return source + ":" + std::to_string(number); }

std::optional<RecordChange::ChangeId> RecordChange::ParseId(const std::string& id) {
  const size_t colon = id.rfind(':');
  if (colon == std::string::npos || colon == 0 || colon + 1 == id.size()) return std::nullopt;
  const char* end = id.data() + id.size();
  int number = 0;
  const auto [last, error] = std::from_chars(id.data() + colon + 1, end, number);
  if (error != std::errc() || last != end || number < 0) return std::nullopt;
  return ChangeId{id.substr(0, colon), number};
}

std::string RecordChange::IdOf(const std::string& change) {
  const std::optional<Json> parsed = ParseChange(change);
  return parsed ? parsed->at("id").get<std::string>() : "";
}

int RecordChange::LatestNumber(const std::string& source, const std::vector<std::string>& changes,
                               const std::vector<std::string>& answered) {
  std::vector<std::string> ids = answered;
  for (const std::string& change : changes) ids.push_back(IdOf(change));
  return LatestAmong(source, ids);
}

std::vector<std::string> RecordChange::WithAnswered(std::vector<std::string> answered,
                                                    const std::vector<std::string>& changes) {
  for (const std::string& change : changes) {
    const std::optional<ChangeId> id = ParseId(IdOf(change));
    if (!id) continue;
    const auto same = std::ranges::find_if(answered, [&](const std::string& each) {
      const std::optional<ChangeId> parsed = ParseId(each);
      return parsed && parsed->source == id->source;
    });
    if (same == answered.end()) {
      answered.push_back(Id(id->source, id->number));
    } else {
      *same = Id(id->source, std::max(id->number, ParseId(*same)->number));
    }
  }
  return answered;
}

UserFirebaseDatabase RecordChange::Apply(UserFirebaseDatabase record, const std::string& text) {
  const std::optional<Json> change = ReadChange(text);
  if (!change) return record;
  std::optional<UserFirebaseDatabase> changed = Applied(record, *change);
  return changed ? std::move(*changed) : record;
}

UserFirebaseDatabase RecordChange::ApplyOnce(std::optional<UserFirebaseDatabase> cloud, AppliedChanges& applied,
                                             const Batch& batch, const UserFirebaseDatabase& whole) {
  applied.Forget(batch.answered, batch.sentAt);
  if (!cloud) {
    for (const std::string& text : batch.changes) {
      if (const std::optional<Json> change = ReadChange(text)) applied.Count(IdIn(*change), batch.sentAt);
    }
    return whole;
  }
  UserFirebaseDatabase record = std::move(*cloud);
  for (const std::string& text : batch.changes) {
    const std::optional<Json> change = ReadChange(text);
    if (!change || applied.Holds(IdIn(*change))) continue;
    if (std::optional<UserFirebaseDatabase> changed = Applied(record, *change)) {
      record = std::move(*changed);
      applied.Count(IdIn(*change), batch.sentAt);
    }
  }
  return record;
}
