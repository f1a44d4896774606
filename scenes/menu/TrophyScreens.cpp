/*
 * Builds the page that lists the trophies and the popup that hands one over. The page gets a blank
 * row for each entry of the achievement table and collects the rows in the manager's list. The
 * popup gives its pieces to TrophyEarnDisplayPanel in the same way. Both draw a trophy with
 * BuildCup, as a cup and an emblem that can change their pictures separately.
 */
#include "game/meta/quests/QuestData.h"
#include "game/meta/quests/trophies/AchievementPanel.h"
#include "game/meta/quests/trophies/TrophyDisplayController.h"
#include "game/meta/quests/trophies/TrophyEarnDisplayPanel.h"
#include "scenes/kit/Kit.h"
#include "scenes/menu/MenuScreens.h"
#include "scenes/menu/Sparkles.h"

namespace {

struct Cup {
  Ref<Image> cup, emblem;
};

// The emblem lies on the cup's blank face.
Cup BuildCup(const Node& parent, Vec2 position, float size) {
  const auto cup = kit::Icon(parent, "shop/trophy_lock", position, size);
  // Offset and size are shares of the cup, so the emblem fits at any scale: a cup of 226 has an
  // emblem of about 59 raised by 27, and one of 440 has about 114 raised by 52.
  return {cup, kit::Icon(cup->Object(), {}, {0, size * 0.118f}, size * 0.26f)};
}

Ref<TrophyDisplayController> BuildRow(const Node& list) {
  const Node card = kit::Card(list, {}, {1000, 270});
  const auto row = card->Add<TrophyDisplayController>();
  const auto [cup, emblem] = BuildCup(card, {-365, 6}, 226);
  row->cupImage = cup;
  row->emblemImage = emblem;
  row->trophyTitle = kit::Label(card, kit::kHeading.Sized(48).Left(), {40, 82}, {540, 64});

  // The goal, the bar, the next cup and the reward all hang under this object, so a row can show
  // or hide them in one step.
  const Node next = row->nextTier = card->AddChild("NextTier");
  row->goalText = kit::Label(next, kit::kSmall.Sized(34).Left().Wrapping(false), {40, 22}, {540, 50});
  const Node bar = kit::Picture(next, "ui/bar_back", {20, -56}, {500, 60})->Object();
  // It is 16 smaller than the bar both ways, which leaves a rim of 8 all round.
  row->fillImage = kit::Picture(bar, "ui/bar_fill_green", {}, {484, 44});
  row->progressText = kit::Label(bar, kit::kCaption.Sized(36));
  // Half of the bar's width of 500 is 250, so the next cup sits on the right end, where the fill
  // is heading.
  row->nextCupImage = kit::Icon(bar, "shop/trophy_silver", {250, 4}, 100);

  const Node well = kit::Inset(next, {402, 6}, {150, 206});
  kit::Text(well, "Trophy_Reward", kit::kSmall.Sized(28).Wrapping(false), {0, 68}, {126, 40});
  row->rewardAmountText = kit::Reward(well, "ui/coin", {0, -20}, 120);
  return row;
}

}  // namespace

void BuildTrophiesPage(const Node& page) {
  const auto manager = page->Add<TrophyDisplayManager>();
  page->Add<AchievementPanel>()->trophyDisplayManager = manager;
  const Node list = kit::ScrollList(page, {0, 20}, {1080, 2000}, 16).content;
  kit::Ribbon(list, "Trophy_PageTitle", {});
  list->Get<LayoutGroup>()->padding = {.top = 70, .bottom = 80};
  // The table gives only the number of rows here, and an empty table leaves just the ribbon. The
  // rows go into the list in the order in which they stand on the page.
  for (size_t rows = LoadQuestTable(QuestDataType::Achievement).size(); rows > 0; --rows) {
    manager->trophyDisplayList.push_back(BuildRow(list));
  }
}

void BuildTrophyPopup(const Node& root) {
  // One step above the other rewards in drawing order. It has no cross, so the two buttons at the
  // bottom are its only controls.
  const auto [body, panel] = kit::Popup<TrophyEarnDisplayPanel>(
      root, "Trophy_Earned", {.height = 1480, .closable = false, .order = sorting::kReward + 1});
  // The cup goes under the object that PrizeStage returns, so it pulses along with it, and so does
  // the label hung on it below.
  const auto [cup, emblem] = BuildCup(PrizeStage(body, {0, 370}, 660), {}, 440);
  panel->trophyImage = cup;
  panel->emblemImage = emblem;
  panel->trophyStateText = kit::Label(cup->Object(), kit::kNumber, {0, -168}, {160, 70});
  panel->trophyNameText = kit::Label(body, kit::kHeading.Sized(64), {0, 60}, {720, 90});
  panel->goalText = kit::Label(body, kit::kBody.Sized(42), {0, -40}, {720, 110});
  panel->rewardAmountText = kit::Counter(body, "ui/coin", {10, -185});
  kit::TextButton(body, "Trophy_Collect", {0, -370}, Bind(panel, &TrophyEarnDisplayPanel::OnClick_Collect));
  panel->watchAdText = kit::AdButton(body, {0, -555}, Bind(panel, &TrophyEarnDisplayPanel::OnClick_CollectWithAd));
  panel->watchAdDataString = "Trophy_CollectWithAd";
}
