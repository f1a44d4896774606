/*
 * Checks that SaveFile reads and writes saves in the .NET binary serialization format, and that it
 * turns down malformed ones with Nrbf::Error. Sample files provide real streams, which the tests
 * compare with JSON, write back, cut short or damage. Small helpers build other streams byte by
 * byte: they return strings that are joined in stream order, and Save wraps the result in a
 * header, the two outer classes and an end mark. Ids and sizes are passed in by hand, so a test
 * can make them disagree on purpose.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SampleSaves.h"
#include "engine/core/Random.h"
#include "game/playerdata/record/RecordJson.h"
#include "game/playerdata/save/Nrbf.h"
#include "game/playerdata/save/SaveFile.h"

namespace {

using Nrbf::RecordType;
using RecordJson::Json;
using testing::ElementsAre;
using testing::HasSubstr;

// Pieces of streams that the game itself would never write.
std::string Bytes(std::initializer_list<int> bytes) { return {bytes.begin(), bytes.end()}; }
// Four bytes, lowest first, since Bytes keeps just the low eight bits of each number: Int(258)
// gives 2, 1, 0, 0.
std::string Int(int n) { return Bytes({n, n >> 8, n >> 16, n >> 24}); }
// The length goes in front as a single byte, which holds for texts of up to 127 bytes. Longer ones
// need a length of several bytes in this format.
std::string Text(const std::string& text) { return static_cast<char>(text.size()) + text; }
// The number is an object's id for most record types, the target's id for a Reference, and the
// count for a NullRun.
std::string Record(RecordType type, int first) { return static_cast<char>(type) + Int(first); }
std::string Null() { return Bytes({10}); }

// A class record whose members are all declared as objects, to be followed by their values.
std::string Class(int id, const std::string& name, const std::vector<std::string>& members) {
  // Order matters here: id, name, member count, member names, one type byte per member, then the
  // library's id. That id, 99, must match the Library record that Save writes.
  std::string record = Record(RecordType::Class, id) + Text(name) + Int(static_cast<int>(members.size()));
  for (const std::string& member : members) record += Text(member);
  return record + std::string(members.size(), 2) + Int(99);
}

// The size is passed separately from the items, so it can differ from the array's real length.
// Because the members are declared as objects, the size needs the two bytes before it to say that
// a plain int follows.
std::string List(int id, const std::string& element, int size, const std::string& items) {
  return Class(id, "System.Collections.Generic.List`1[[" + element + ", Other, Version=9.9]]", {"_size", "_items"}) +
         Bytes({8, 8}) + Int(size) + items;
}

// A save whose cloud-shaped record has only these members, with everything inline.
std::string Save(const std::vector<std::string>& members, const std::string& values, const std::string& after = "") {
  // The header names object 1 as the root, which is the UserSave record. Its one member is record
  // 2, written inline, and the values follow in the order of the member names. Whatever is passed
  // as after stands between the root and the end mark. Ids 1, 2 and 99 are taken, so callers
  // number their own objects from 3.
  return Record(RecordType::Header, 1) + Int(-1) + Int(1) + Int(0) + Record(RecordType::Library, 99) + Text("Other") +
         Class(1, "App.Helpers.UserSave", {"<UserFirebaseDatabase>k__BackingField"}) +
         Class(2, "App.Helpers.UserFirebaseDatabase", members) + values + after + Bytes({11});
}

// The array holds 1 to count, so Numbers(4, 2) is object 4 with the items 1 and 2.
std::string Numbers(int id, int count) {
  std::string array = Record(RecordType::PrimitiveArray, id) + Int(count) + Bytes({8});
  for (int i = 1; i <= count; ++i) array += Int(i);
  return array;
}

TEST(SaveFile, ReadsTheSamplesAndWritesThemBack) {
  for (const std::string name : {"fresh", "veteran"}) {
    Json expected = Json::parse(SampleSave(name + ".json"));
    // The JSON has these properties under their plain names, while the codec looks for the names
    // of their backing fields, so each value is entered again under that name.
    for (const std::string property : {"Version", "UserFirebaseDatabase", "UserFacebookFirebaseDatabase"}) {
      const Json value = expected[property];
      expected["<" + property + ">k__BackingField"] = value;
    }
    const UserSave save = SaveFile::Read(SampleSave(name + ".hl"));
    EXPECT_EQ(RecordJson::ToText(save), RecordJson::ToText(RecordJson::Codec<UserSave>::Read(expected)));
    // This compares with the sample's own JSON without passing it through the codec's Read, so a
    // member that Read drops on both sides of the check above would still show up here.
    EXPECT_EQ(Json::parse(RecordJson::ToText(save.UserFirebaseDatabase)), expected["UserFirebaseDatabase"]);
    EXPECT_EQ(SaveFile::Read(SaveFile::Write(save)), save);
  }
}

TEST(SaveFile, DescribesEveryClassAsTheOtherImplementationDoes) {
  const std::string theirs = SampleSave("veteran.hl");
  const std::string ours = SaveFile::Write(SaveFile::Read(theirs));
  // Where each class record of the sample runs from its name to the end of its member types.
  const std::pair<std::string, std::string> kClasses[] = {
      {"\x14"
       "App.Helpers.UserSave",
       "\x06\x03"},
      {" App.Helpers.UserFirebaseDatabase\x11", "2" + Bytes({0, 0, 0})},
      {"\x0e"
       "EventScoreList" +
           Int(2) + Text("eventName"),
       "\x06("},
      {"\x0e"
       "FreeTipBoxInfo" +
           Int(2) + Text("time"),
       "\t\x08"},
      {"\x10"
       "BlockConsumeInfo" +
           Int(2) + Text("time"),
       "\t\x08"},
      {"\x7fSystem.Collections.Generic.List`1[[System.String, mscorlib, Version=4.0.0.0, Culture=neutral, "
       "PublicKeyToken=b77a5c561934e089]]\x03",
       "\t\x1e"},
      {Text("_version") + Bytes({4, 0, 0}) + "lCapsuleList", "\t\x1f"},
      {Text("_version") + Bytes({7}), "\t\x17"},
  };
  // Each pair gives the text where a piece starts and the text just after it. The piece may stand
  // anywhere in our file, so the order of the records is not compared. The first byte of a start
  // is the name's length: 0x14 is 20, the length of "App.Helpers.UserSave".
  for (const auto& [start, end] : kClasses) {
    const size_t from = theirs.find(start);
    ASSERT_NE(from, std::string::npos) << start;
    EXPECT_THAT(ours, HasSubstr(theirs.substr(from, theirs.find(end, from) - from)));
  }

  // A new player's file is the same up to the first reference, the null id included.
  const std::string fresh = SampleSave("fresh.hl");
  EXPECT_THAT(SaveFile::Write(SaveFile::Read(fresh)), testing::StartsWith(fresh.substr(0, fresh.find("\n2") + 6)));
}

// Other readers know the record's classes as the first files had them; so the marks stay out of a file until there are
// any, and then add one last member of a class that the file declares anyway.
TEST(SaveFile, WritesTheMarksOfDeliveredPurchasesOnlyWhenThereAreAny) {
  UserSave save = SaveFile::Read(SampleSave("veteran.hl"));
  EXPECT_THAT(save.UserFirebaseDatabase.deliveredPurchases, testing::IsEmpty());
  const std::string without = SaveFile::Write(save);
  save.UserFirebaseDatabase.deliveredPurchases = {"player-7", "player-8"};
  const std::string with = SaveFile::Write(save);
  EXPECT_EQ(SaveFile::Read(with), save);

  // The search moves on by one byte after a match, so overlapping matches count too.
  const auto count = [](const std::string& bytes, const std::string& part) {
    int found = 0;
    for (size_t at = bytes.find(part); at != std::string::npos; at = bytes.find(part, at + 1)) ++found;
    return found;
  };
  // The leading space is the name's length byte, 32. The byte after the name is the number of
  // members, which goes from 17 to 18 when there are marks.
  const std::string record = " App.Helpers.UserFirebaseDatabase";
  EXPECT_EQ(count(without, record + "\x11"), 1);
  EXPECT_EQ(count(with, record + "\x12"), 1);
  EXPECT_EQ(count(with, Text("infiniteHeartTimeInfo") + Text("deliveredPurchases")), 1);
  // The member names the list class of the products, and its list is another object of that class.
  const std::string texts = "System.Collections.Generic.List`1[[System.String";
  EXPECT_EQ(count(with, texts), count(without, texts) + 1);
}

TEST(SaveFile, ReadsInlineObjectsSharedListsRunsOfNullsAndAnyLibrary) {
  // The array claims 2^30 items in a few bytes: "A", one null, "A" again by reference, and a run
  // of 2^30 - 3 nulls to make the count exact. The list takes just the first three, and a null
  // text is read as an empty one.
  const std::string texts = Record(RecordType::StringArray, 6) + Int(1 << 30) + Record(RecordType::String, 7) +
                            Text("A") + Bytes({13, 1}) + Record(RecordType::Reference, 7) +
                            Record(RecordType::NullRun, (1 << 30) - 3);
  // The second member refers to list 3, so it gets the same numbers as the first. That list has
  // size 2 over eight items, which leaves 1 and 2. One run of two nulls covers both spin and
  // eventScores, and the unknown member retired has to be skipped without upsetting the rest.
  const UserFirebaseDatabase record =
      SaveFile::Read(Save({"quest", "ownedTipBox", "iap", "spin", "eventScores", "retired"},
                          List(3, "System.Int32", 2, Numbers(4, 8)) + Record(RecordType::Reference, 3) +
                              List(5, "System.String", 3, texts) + Bytes({13, 2}) + Bytes({8, 1, 1})))
          .UserFirebaseDatabase;
  EXPECT_THAT(record.quest, ElementsAre(1, 2));
  EXPECT_THAT(record.ownedTipBox, ElementsAre(1, 2));
  EXPECT_THAT(record.iap, ElementsAre("A", "", "A"));
  EXPECT_THAT(record.eventScores, testing::IsEmpty());
}

TEST(SaveFile, RefusesHostileStreams) {
  constexpr int kHuge = 0x7FFFFFFF;
  std::string nested, sharers;
  // Each array has one item, which is the next array. That makes 49,990 levels, closed by a single
  // null in the table below.
  for (int id = 10; id < 50'000; ++id) nested += Record(RecordType::ObjectArray, id) + Int(1);
  for (int id = 1; id < 5000; ++id)
    sharers += Record(RecordType::ClassWithId, -id) + Int(5) + Record(RecordType::Reference, 6);
  // A list of 5000 capsules that all refer to the same list of 5000 numbers. Some 90 KB of input
  // would unfold into 25 million numbers if each capsule got its own copy. The negative ids keep
  // the capsules apart from the other objects.
  sharers = Record(RecordType::ObjectArray, 4) + Int(5000) + Class(5, "CapsuleList`1[[System.Int32, x]]", {"data"}) +
            List(6, "System.Int32", 5000, Numbers(7, 5000)) + sharers;

  const std::pair<const char*, std::string> kCases[] = {
      {"a stranger's class, even unused", Save({}, "", Class(3, "System.Diagnostics.Process", {}))},
      {"a known class in the wrong place", Save({"quest"}, Class(3, "EventScoreList", {}))},
      {"a text for a number", Save({"coin"}, Record(RecordType::String, 3) + Text("7"))},
      {"a dangling reference", Save({"quest"}, Record(RecordType::Reference, 77))},
      {"a list that holds itself", Save({"quest"}, List(3, "System.Int32", 1, Record(RecordType::Reference, 3)))},
      {"an id used twice", Save({"spin"}, Record(RecordType::String, 1) + Text(""))},
      {"a class taken from itself", Save({"quest"}, Record(RecordType::ClassWithId, 3) + Int(3))},
      {"a list longer than its array", Save({"quest"}, List(3, "System.Int32", 3, Numbers(4, 2)))},
      {"a negative size", Save({"quest"}, List(3, "System.Int32", -1, Numbers(4, 2)))},
      {"an array longer than the file", Save({}, "", Record(RecordType::PrimitiveArray, 3) + Int(kHuge) + Bytes({8}))},
      {"a text longer than the file", Save({"spin"}, Record(RecordType::String, 3) + Bytes({255, 255, 255, 255, 7}))},
      {"a huge list of nulls",
       Save({"iap"}, List(3, "System.String", kHuge,
                          Record(RecordType::StringArray, 4) + Int(kHuge) + Record(RecordType::NullRun, kHuge)))},
      {"one long list shared many times",
       Save({"achievements"}, List(3, "CapsuleList`1[[System.Int32, x]]", 5000, sharers))},
      {"endless nesting", Save({}, "", nested + Null())},
      {"bytes after the end", Save({}, "") + Null()},
  };
  // The bare wrapper must be readable, or the cases below could be refused for a mistake in Save
  // itself instead of for what each one adds.
  EXPECT_NO_THROW(SaveFile::Read(Save({}, "")));
  // The exact type matters: running out of memory or any other exception fails the case, even
  // though the stream was not accepted.
  for (const auto& [name, stream] : kCases) EXPECT_THROW(SaveFile::Read(stream), Nrbf::Error) << name;
}

TEST(SaveFile, RefusesEveryTruncation) {
  const std::string whole = SampleSave("veteran.hl");
  // Every shorter length is tried, from the empty file to one that lacks just the last byte.
  for (size_t size = 0; size < whole.size(); ++size) {
    ASSERT_THROW(SaveFile::Read(whole.substr(0, size)), Nrbf::Error) << size;
  }
}

TEST(SaveFile, RefusesOrReadsThousandsOfCorruptions) {
  const std::string sample = SampleSave("veteran.hl");
  const std::string originals[] = {sample, SaveFile::Write(SaveFile::Read(sample))};
  const std::string kDamage[] = {Int(-1), Int(0x7FFFFFFF), Int(0), Bytes({14}), Bytes({1}), Bytes({9})};
  // The fixed seed makes each run do the same damage, so a failing round can be repeated.
  RandomGenerator random(7);
  int read = 0;
  for (int round = 0; round < 6000; ++round) {
    std::string bytes = originals[round % 2];
    for (int hits = random.Range(1, 4); hits > 0; --hits) {
      // About half the hits write a random byte. The others write values likely to upset sizes,
      // ids and record types.
      const std::string damage = random.Range(0, 2) ? Bytes({random.Range(0, 256)}) : kDamage[random.Range(0, 6)];
      // Seven times in eight the damage overwrites as many bytes as it has. Otherwise it replaces
      // 0 to 39 bytes, which can shift everything after it.
      const size_t replaced = random.Range(0, 8) ? damage.size() : random.Range(0, 40);
      bytes.replace(random.Range(0, static_cast<int>(bytes.size())), replaced, damage);
    }
    UserSave save;
    try {
      save = SaveFile::Read(bytes);
    } catch (const Nrbf::Error&) {
      // A refusal is a fine outcome, but any other exception leaves the test and fails it.
      continue;
    }
    ++read;
    // What was accepted must be a save the game can write and read again unchanged, and the limit
    // on its JSON catches small files that unfold into huge records.
    ASSERT_EQ(SaveFile::Read(SaveFile::Write(save)), save) << round;
    ASSERT_LT(RecordJson::ToText(save).size(), 10 * bytes.size()) << round;
  }
  // If nearly all rounds were refused, the checks above would have tested next to nothing.
  EXPECT_GT(read, 100);
}

}  // namespace
