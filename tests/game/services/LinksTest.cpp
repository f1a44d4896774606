/*
 * Links are fed in at the start and as messages while the game runs, and the tests read back the
 * link, its active part and the events. Shares are answered through the sheet or spoiled by a
 * fault, and only a completed one may count as a success.
 */
#include "game/services/AppSetting.h"
#include "game/services/links/ProcessDeepLinkManager.h"
#include "game/services/links/ShareManager.h"
#include "tests/support/ServicesTest.h"

namespace {

using LinksTest = ServicesTest;

TEST_F(LinksTest, ALinkKeepsItsTextBetweenTheQuestionMarks) {
  phone.services.link = "tamreldumo://open?launch";
  OpenMenu();
  phone.Advance(3);
  EXPECT_EQ(CountEvents("deep_link value=launch"), 1);

  // The order matters: "a?b?c" sets the active part to "b", and "no-question" leaves that "b" in
  // place.
  const std::pair<std::string, std::string> links[] = {{"a?b?c", "b"}, {"no-question", "b"}, {"a?", ""}};
  for (const auto& [link, active] : links) {
    Services().Deliver(R"({"link": ")" + link + R"("})");
    phone.Advance(4.5f);
    EXPECT_EQ(ProcessDeepLinkManager::Instance->deeplinkURL, link);
    EXPECT_EQ(ProcessDeepLinkManager::Instance->ActiveDeepLink, active);
  }
  // Four links arrived, counting the one at launch, but only three events are reported.
  EXPECT_EQ(CountEvents("deep_link"), 3);
}

TEST_F(LinksTest, OnlyACompletedShareCounts) {
  OpenMenu();
  EXPECT_EQ(ShareManager::Instance->header, "Tamrel Dumo is waiting you!") << "the invitation's own words";
  int successes = 0, failures = 0;
  // Cancelling comes first, because the clipboard check at the head of the second pass then also
  // proves that it copied nothing.
  for (const char* answer : {"Sheet_Cancel", "Sheet_CopyLink"}) {
    EXPECT_EQ(Services().State().clipboard, "");
    ShareManager::Instance->Share(Counting(successes), Counting(failures));
    ASSERT_TRUE(phone.TapText(answer));
  }
  Services().SetFault(SandboxService::Share, Fault::Rubbish);
  ShareManager::Instance->Share(Counting(successes), Counting(failures));
  phone.Frames();

  // The copied link is the one success; the cancelled sheet and the unreadable answer are the two
  // failures.
  EXPECT_EQ(std::pair(successes, failures), std::pair(1, 2));
  EXPECT_EQ(Services().State().clipboard, AppSetting("androidStoreUrl"));
  EXPECT_EQ(CountEvents("shared"), 1);
}

}  // namespace
