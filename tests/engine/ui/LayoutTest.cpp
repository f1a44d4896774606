/*
 * Checks where layout groups put children and how size fitters follow. Positions are measured from
 * the parent's centre with y upwards, so the expected numbers can be worked out by hand from
 * sizes, padding and spacing.
 */
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/SizeFitter.h"
#include "tests/support/UiTest.h"

namespace {

using LayoutTest = UiTest;

TEST_F(LayoutTest, ARowHonoursPaddingSpacingAlignmentAndPivotsAndSkipsHiddenChildren) {
  Node a, b;
  SpawnCanvas([&](Node canvas) {
    const Node row = canvas->AddChild("row", {}, {600, 200});
    const auto group = row->Add<HorizontalLayoutGroup>();
    group->spacing = 10;
    group->padding = {.left = 20, .top = 30};
    group->alignment = {0, 1};
    a = row->AddChild("a", {}, {100, 100});
    row->AddChild("hidden", {}, {100, 100})->SetActive(false);
    b = row->AddChild("b", {}, {50, 40});
    b->pivot = {0, 0};
  });
  // The row's left edge is -300 and its top 100; padding moves them to -280 and 70. So a, with its
  // pivot in the middle, is at (-230, 20). Next, b starts at -280 + 100 + 10 = -170, and its pivot
  // is the lower left corner, 40 below the top: 30.
  EXPECT_THAT(a->LocalPosition(), IsAt(-230, 20));
  EXPECT_THAT(b->LocalPosition(), IsAt(-170, 30));
}

TEST_F(LayoutTest, NestedFittersSettleInOneFrame) {
  Node column, grid, below;
  SpawnCanvas([&](Node canvas) {
    column = canvas->AddChild("column");
    column->Add<VerticalLayoutGroup>();
    column->Add<SizeFitter>();
    grid = column->AddChild("grid");
    grid->Add<GridLayoutGroup>()->spacing = 10;
    grid->Add<SizeFitter>();
    below = column->AddChild("below", {}, {50, 50});
  });
  for (int i = 0; i < 3; ++i) grid->AddChild("cell", {}, {100, 100});
  Frames();
  // Three cells make two columns and two rows, 210 by 210, and `below` adds 50 to the height.
  EXPECT_THAT(column->Size(), IsAt(210, 260));
  EXPECT_THAT(grid->Child(2)->LocalPosition(), IsAt(0, -55));
  EXPECT_THAT(below->LocalPosition(), IsAt(0, -105));

  grid->Child(0)->Destroy();
  RebuildLayout(column);
  // The destroyed cell no longer counts, though no frame has passed. One row is left, the column
  // is 150 high, and `below` lies at 75 - 100 - 25 = -50.
  EXPECT_THAT(below->LocalPosition(), IsAt(0, -50));
}

TEST_F(LayoutTest, AChildMayBeMovedUntilSomethingChanges) {
  Ref<LayoutGroup> group;
  Node child;
  SpawnCanvas([&](Node canvas) {
    group = canvas->Add<VerticalLayoutGroup>();
    child = canvas->AddChild("child", {}, {100, 100});
    canvas->AddChild("other", {}, {100, 100});
  });
  child->anchoredPosition = {7, 7};
  Frames(2);
  EXPECT_THAT(child->LocalPosition(), IsAt(7, 7));

  // Switching the group off and on counts as a change, so it places its children again: two of 100
  // stacked around the centre lie at 50 and -50.
  group->SetEnabled(false);
  group->SetEnabled(true);
  Frames();
  EXPECT_THAT(child->LocalPosition(), IsAt(0, 50));
  child->SetSiblingIndex(1);
  Frames();
  EXPECT_THAT(child->LocalPosition(), IsAt(0, -50));
}

}  // namespace
