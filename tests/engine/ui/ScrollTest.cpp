/*
 * Drives a list nested in a row of pages with simulated touches and wheel input. Page changes go
 * into one log and button clicks into a counter, so a test can tell whether the list, the pages or
 * the button took a gesture. A test makes the gesture, lets time pass with Advance, then checks
 * where things came to rest.
 */
#include "engine/ui/Button.h"
#include "engine/ui/PagedView.h"
#include "engine/ui/Toggle.h"
#include "tests/support/UiTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Three pages; the middle one, which is shown, holds a list of three screens that is one large button.
class ScrollTest : public UiTest {
 protected:
  ScrollTest() {
    SpawnCanvas([this](Node canvas) {
      pages = canvas->AddChild("pages", {}, {1000, 1000})->Add<PagedView>();
      pages->content = pages->Object()->AddChild("content");
      pages->startingPage = 1;
      pages->onPageChangeStarted.Add(Bind(pages, [this](int page) { Note("to", page); }));
      pages->onPageChangeEnded.Add(Bind(pages, [this](int page) { Note("at", page); }));
      for (int i = 0; i < 3; ++i) {
        pages->content->AddChild("page");
        pages->pageToggles.push_back(canvas->AddChild("tab")->Add<Toggle>());
      }
      list = pages->content->Child(1)->Add<ScrollView>();
      list->content = list->Object()->AddChild("items", {}, {1000, 3000});
      list->content->Dock({0.5f, 1});
      list->content->Add<Button>()->onClick.Add(Bind(list, [this] { ++clicks; }));
    });
  }

  void Note(const char* what, int page) { changes.push_back(what + std::to_string(page)); }
  // Grows as the content moves up: 0 at the top of the list, 3000 - 1000 = 2000 at its end, and
  // beyond either while that end is stretched.
  float Scrolled() const { return list->content->anchoredPosition.y; }

  Ref<PagedView> pages;
  Ref<ScrollView> list;
  std::vector<std::string> changes;
  int clicks = 0;
};

TEST_F(ScrollTest, TheContentFollowsTheFingerAndTheDragCancelsTheClick) {
  Vec2 reported(0);
  list->onValueChanged.Add(Bind(list, [&](Vec2 position) { reported = position; }));
  Drag({0, -250}, {40, 250});
  // Holding still for half a second leaves the release no speed, so the list stays at 250 - (-250)
  // = 500 instead of coasting on. The 40 units sideways count for nothing.
  Advance(0.5f);
  Touch(Kind::Up, {40, 250});
  Advance(1);
  EXPECT_THAT(list->content->anchoredPosition, IsAt(0, 500));
  // The normalized position is 1 at the top and 0 at the end, hence 1 - 500 / 2000.
  EXPECT_NEAR(reported.y, 0.75f, 0.001f);
  EXPECT_EQ(clicks, 0);
  EXPECT_THAT(changes, IsEmpty());
  Tap({});
  EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollTest, AFlungListCoastsUntilATapCatchesIt) {
  Swipe({0, -200}, {0, 200});
  Advance(0.2f);
  // The finger covers only 400, so the rest is coasting.
  EXPECT_GT(Scrolled(), 600);
  Tap({});
  const float caught = Scrolled();
  Advance(1);
  EXPECT_EQ(Scrolled(), caught);
  EXPECT_EQ(clicks, 0);
}

TEST_F(ScrollTest, TheEndsAreElastic) {
  Drag({0, 400}, {0, -400});
  // The finger pulls 800 past the top, and the content gives way by less than half of that.
  EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(-50), testing::Gt(-400)));
  Touch(Kind::Up, {0, -400});
  Advance(1.5f);
  EXPECT_NEAR(Scrolled(), 0, 0.01f);

  // A tenth from the end is 1800, so an upward swipe of 800 overshoots 2000 and has to spring
  // back.
  list->SetNormalizedPosition({0, 0.1f});
  Swipe({0, -400}, {0, 400}, 4);
  Advance(1.5f);
  EXPECT_NEAR(Scrolled(), 2000, 0.01f);
  // Content shorter than the view has no range to scroll, so it returns to the top.
  list->content->sizeDelta.y = 300;
  Advance(1.5f);
  EXPECT_NEAR(Scrolled(), 0, 0.01f);
}

TEST_F(ScrollTest, TheWheelMovesTheListAndNotThePages) {
  Input::Feed({.kind = Kind::Wheel, .position = OnScreen({}), .wheel = {0, -1}});
  Advance(2);
  EXPECT_GT(Scrolled(), 100);
  EXPECT_THAT(changes, IsEmpty());
}

TEST_F(ScrollTest, ASidewaysSwipeTurnsThePageAndATimidOneDoesNot) {
  Swipe({}, {-60, 0}, 30);
  Advance(1);
  EXPECT_THAT(list->Object()->Position(), IsAt(0, 0));
  Swipe({}, {-200, 30}, 5);
  Advance(1);
  Swipe({300, 0}, {-300, 0});  // there is no fourth page
  Advance(1);
  // Page 2 lies two page widths of 1000 along. The 30 units of upward drift in the swipe must not
  // reach the list.
  EXPECT_EQ(pages->content->anchoredPosition.x, -2000);
  EXPECT_EQ(Scrolled(), 0);

  pages->GoToPage(0);
  Advance(1);
  // Neither the timid swipe nor the one past the last page leaves an entry.
  EXPECT_THAT(changes, ElementsAre("to2", "at2", "to0", "at0"));
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(pages->pageToggles[i]->IsOn(), i == 0);
}

}  // namespace
