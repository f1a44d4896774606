/*
 * Covers the mouth, the pan and the magic hat: what each does to the cells, when a charge is
 * taken, what is locked meanwhile, and what is reported. Each starts with three charges, and the
 * amounts checked below count down from there. Many tests end with a serve or a second power-up,
 * because a power-up that fails to release the board would show only then. The last test mixes
 * everything at random.
 */
#include "engine/core/EnumNames.h"
#include "engine/core/Random.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/board/focus/FocusManager.h"
#include "game/board/powerups/MagicCardController.h"
#include "game/board/powerups/MagicCardManager.h"
#include "game/board/powerups/MagicHatPanel.h"
#include "game/board/powerups/PowerUpAmountDisplay.h"
#include "game/board/powerups/PowerUpController.h"
#include "game/board/powerups/PowerUpManager.h"
#include "game/board/powerups/PowerUpStorePanel.h"
#include "game/board/powerups/PowerUpUsePanel.h"
#include "game/level/data/LevelHolder.h"
#include "game/meta/helpers/HelperBuyController.h"
#include "game/playerdata/goods/Inventory.h"
#include "tests/support/BoardTest.h"

namespace {

using enum PowerUpType;

class PowerUpTest : public BoardTest {
 protected:
  static Ref<PowerUpController> PowerUp(PowerUpType type) {
    return PowerUpManager::Instance->GetPowerUpController(type);
  }
  static Node ButtonOf(PowerUpType type) { return PowerUp(type)->powerUpButton->Object(); }
  static Node MagicCard(FoodType food) { return MagicCardManager::Instance->cardControllers.at(Index(food))->Object(); }

  // Half a second lets the power-up open before the test goes on. That is long enough for the pan
  // to have taken its charge.
  void Use(PowerUpType type) {
    ASSERT_TRUE(phone.Tap(ButtonOf(type)));
    phone.Advance(0.5f);
  }
  // Looks the card up at the moment of the drag, so the drag starts from wherever the card is
  // then, even on a moving tray.
  void Drop(FoodType food, Vec2 cell) { phone.Drag({Sight::PositionOf(MagicCard(food)), Screen(cell)}); }
  void CloseHat() { ASSERT_TRUE(phone.Tap(Sight::Shown<MagicHatPanel>()->closeButton)); }
  // Holds while a power-up is at work: no order can be served and no other power-up started, nor
  // the same one again.
  static void ExpectAllElseLocked() {
    EXPECT_FALSE(Sight::CanTap(Card()->orderButton->Object()));
    for (const PowerUpType type : {Mouth, Pan, MagicHat}) EXPECT_FALSE(Sight::CanTap(ButtonOf(type)));
  }
};

TEST_F(PowerUpTest, TheMouthEatsThePlainFoodsOfTheChosenColumn) {
  Open({"*m o  m", "F  *t m", "B  ~p m", "~m t  m"});
  Use(Mouth);
  ExpectAllElseLocked();
  // The mouth opens on the first column, which here has only ice, fire, a balloon and a hologram.
  EXPECT_FALSE(phone.TapText("Board_Mouth_Eat", 0.2f)) << "nothing to eat in the first column";
  Tap({2, 3});
  // One step left of column 2 is column 1, where the onion and the lowest tomato are plain.
  ASSERT_TRUE(phone.Tap(PowerUpManager::Instance->powerUpUsePanel->leftArrowButton->Object()));
  ASSERT_TRUE(phone.TapText("Board_Mouth_Eat"));
  // A tap once the eating has begun must not move the mouth to another column.
  Tap({2, 3});
  // The charge goes while the mouth is still at work, so this stops in the middle, where
  // everything must still be locked.
  phone.WaitUntil([] { return PowerUp(Mouth)->Amount() == 2; });
  ExpectAllElseLocked();
  Settle();
  // The two eaten foods are replaced where they stood; the ice and the hologram between them do
  // not drop as they would after a serve.
  EXPECT_EQ(Board(), (Rows{"*m l m", "F *t m", "B ~p m", "~m l m"}));
  EXPECT_FALSE(FocusManager::Instance->IsFocused());
  Serve({{2, 0}, {2, 1}});
}

TEST_F(PowerUpTest, CancellingTheMouthOrAnUnusedHatIsFree) {
  Open({"m m o"});
  Drag({{0, 0}, {1, 0}});
  Use(Mouth);
  ASSERT_TRUE(phone.TapText("Board_Mouth_Cancel"));
  Settle();
  // The chain from before the power-up does not come back with the board.
  EXPECT_EQ(Chain(), Cells());

  Use(MagicHat);
  ExpectAllElseLocked();
  CloseHat();
  Drop(FoodType::Tomato, {2, 0});  // the tray is still sliding away
  Settle();
  EXPECT_EQ(Board(), Rows{"m m o"});
  // Three charges each, so neither cancelling cost one.
  EXPECT_EQ(PowerUp(Mouth)->Amount() + PowerUp(MagicHat)->Amount(), 6);
  Serve({{0, 0}, {1, 0}});
}

TEST_F(PowerUpTest, ThePanShufflesOnlyPlainFoodsEvenAtALowFrameRate) {
  const Rows before{"m o t p j", "b c k m o", "*t ~p F B X"};
  Open(before);
  phone.frameSeconds = 1.0f / 12;
  Drag({{0, 2}, {1, 2}});
  Use(Pan);
  EXPECT_EQ(PowerUp(Pan)->Amount(), 2);
  ExpectAllElseLocked();
  // Ten is the two upper rows, joker included. Checked after each frame, so no food may be missing
  // from its cell even for one.
  phone.afterFrame = [] { EXPECT_EQ(GridManager::Instance->PlainFoodTiles().size(), 10U) << "the foods blink"; };
  Settle();
  phone.afterFrame = nullptr;
  EXPECT_NE(Board(), before);
  // Joining the rows lets foods cross between them; the spaces match as well, so only the order
  // may differ.
  EXPECT_TRUE(std::ranges::is_permutation(Board()[0] + Board()[1], before[0] + before[1]));
  EXPECT_EQ(Board()[2], before[2]);

  Tap({0, 2});
  EXPECT_EQ(Chain().size(), 1U) << "the board is back before the bar";
  EXPECT_FALSE(Sight::CanTap(ButtonOf(Pan)));
  phone.Advance(1.7f);
  EXPECT_TRUE(Sight::CanTap(ButtonOf(Pan)));
}

TEST_F(PowerUpTest, ThePanKeepsTheBoardUntilFoodsThatAStutterMadeLateAreHome) {
  Open({"m o t p j", "b c k m o"});
  Use(Pan);
  phone.Advance(1.4f);  // to just before the foods are dealt
  phone.frameSeconds = 1.0f / 3;
  // Three frames of a third of a second cover the moment when the foods are dealt, so they set off
  // late. The board must not be handed back while they are still under way.
  phone.Frames(3);
  phone.frameSeconds = 1.0f / 60;
  Settle();
}

TEST_F(PowerUpTest, ThePanIsRefusedWithoutAPlainFood) {
  Open({"*m *m"}, {.goal = "ice"});
  // The button itself takes the tap; it is the pan that declines, without touching the board or
  // its charge.
  Use(Pan);
  EXPECT_TRUE(BoardCheck::IsAtRest());
  EXPECT_EQ(PowerUp(Pan)->Amount(), 3);
}

TEST_F(PowerUpTest, ThreeCardsCostOneHatAndItsEndingSparesTheNextPowerUp) {
  Open({"m *m ~m B"});
  Use(MagicHat);
  const Vec2 fullSize = MagicCard(FoodType::Onion)->Size();
  Drop(FoodType::Onion, {3, 0});
  EXPECT_EQ(PowerUpManager::Instance->TemporalMagicCardHealth(), 3) << "an obstacle takes no card";
  // The second card on the same cell replaces the first and costs a card of its own. With the
  // tomato that makes three, which ends the hat without its close button.
  Drop(FoodType::Onion, {1, 0});
  Drop(FoodType::Pepper, {1, 0});
  Drop(FoodType::Tomato, {2, 0});
  Settle();
  // Ice survives a new food, so *m becomes *o and then *p. A hologram does not: ~m becomes a plain
  // t.
  EXPECT_EQ(Board(), Rows{"m *p t B"});
  EXPECT_EQ(PowerUp(MagicHat)->Amount(), 2);
  EXPECT_EQ(MagicCard(FoodType::Onion)->Size(), fullSize);
  for (const Tile& tile : GridManager::Instance->listTileController) EXPECT_FALSE(tile->litMark->IsActive());

  Use(Mouth);
  // Long enough for any delayed step of the hat's ending to run; none may take the focus or the
  // lock from the mouth.
  phone.Advance(3);
  EXPECT_TRUE(FocusManager::Instance->IsFocused());
  ExpectAllElseLocked();
}

TEST_F(PowerUpTest, ACardIsLabelledWithItsFoodsOwnNameInEveryLanguage) {
  Open({"m m"});
  Localization::SetLocale("tr");
  Use(MagicHat);
  EXPECT_EQ(MagicCardManager::Instance->cardControllers.at(Index(FoodType::Tomato))->myText->Text(), "Tomato");
  // The locale is set by a static call rather than on this test's phone, so it is put back for the
  // tests that follow.
  Localization::SetLocale("en");
}

TEST_F(PowerUpTest, EachUseAndEachChargeIsReported) {
  Open({"m o t", "o t m"});
  Use(Mouth);
  ASSERT_TRUE(phone.TapText("Board_Mouth_Eat"));
  Settle();
  Use(Pan);
  Settle();
  phone.Advance(1.7f);
  // The hat is opened twice, once with a card laid and once without. Only the first visit counts
  // as a use and costs a charge, while both report their closing, with 2 and 3 cards left.
  for (const int cards : {1, 0}) {
    Use(MagicHat);
    if (cards > 0) Drop(FoodType::Tomato, {0, 0});
    CloseHat();
    Settle();
  }
  const std::pair<AnalyticsRecord, int> expected[]{
      {{"powerup_used", {{"value", "Mouth"}}}, 1},    {{"spend_powerup", {{"type", "Mouth"}}}, 1},
      {{"powerup_used", {{"value", "Pan"}}}, 1},      {{"spend_powerup", {{"type", "Pan"}}}, 1},
      {{"powerup_used", {{"value", "MagicHat"}}}, 1}, {{"magic_hat_closed", {{"remaining", "2"}}}, 1},
      {{"spend_powerup", {{"type", "MagicHat"}}}, 1}, {{"magic_hat_closed", {{"remaining", "3"}}}, 1}};
  const auto reported = phone.Services().Analytics(AnalyticsService::Event);
  for (const auto& [event, times] : expected) {
    EXPECT_EQ(std::ranges::count(reported, event), times) << event.name << " " << event.values.begin()->second;
  }
}

TEST_F(PowerUpTest, AFoodLaidOnAshGoesWithIt) {
  Open({"m m . o F"}, {.spawn = R"({"meat": 1})"});
  for (int serve = 1; serve <= 8; ++serve) {
    Serve({{0, 0}, {1, 0}});
    // Serve 4 has just turned the onion to ash, which is when the cards are laid on it.
    if (serve != 4) continue;
    Use(MagicHat);
    Drop(FoodType::Tomato, {3, 0});
    Drop(FoodType::Pepper, {3, 0});
    CloseHat();
    Settle();
    // The ash still shows, yet a charge is gone, so the cards were taken.
    EXPECT_EQ(Board(), Rows{"m m . A F"});
    EXPECT_EQ(PowerUp(MagicHat)->Amount(), 2);
  }
  // At serve 8 the ash goes on time and takes the laid food with it; the cell holds fresh meat,
  // neither tomato nor pepper.
  EXPECT_EQ(Board(), Rows{"m m . m F"});
}

TEST_F(PowerUpTest, AButtonIsLockedUntilItsLevelWhichShowsItOffOnce) {
  constexpr int kPanLevel = 7;
  Write({"m m"}, {}, kPanLevel);
  for (const bool isFirstVisit : {true, false}) {
    Shortcuts::OpenLevel(phone, kPanLevel);
    // Waits up to five seconds for the showing and yields false if it never starts, which is what
    // the second visit expects.
    EXPECT_EQ(phone.WaitUntil([] { return PowerUp(Pan)->meshObject->IsActive(); }, 5), isFirstVisit);
    Settle();
    EXPECT_TRUE(Sight::CanTap(ButtonOf(Pan)));
    EXPECT_FALSE(Sight::CanTap(ButtonOf(MagicHat)));
    EXPECT_TRUE(Sight::IsShown(PowerUp(MagicHat)->lockObject));
  }
}

TEST_F(PowerUpTest, OnALevelWithoutHelpAButtonShowsItsCountOrItsPlus) {
  Open({"m m"});
  // Uses up the three charges, so the pan stands for the empty button and the mouth for the usable
  // one.
  Inventory::PowerUpAmountAdd(Pan, -3);
  for (const PowerUpType type : {Mouth, Pan}) {
    SCOPED_TRACE(EnumName(type));
    const bool isUsable = type == Mouth;
    const PowerUpAmountDisplay& badge = *PowerUp(type)->powerUpAmountDisplay;
    EXPECT_EQ(PowerUp(type)->outline->IsEnabled(), isUsable);
    EXPECT_EQ(badge.amountText->IsEnabled(), isUsable);
    EXPECT_EQ(Sight::IsShown(badge.buyButton->Object()), !isUsable);
  }
}

TEST_F(PowerUpTest, AUsedUpButtonOpensTheStoreOfWhatIsUnlocked) {
  constexpr int kBeforeTheHat = 9;
  Write({"m m"}, {}, kBeforeTheHat);
  Shortcuts::OpenLevel(phone, kBeforeTheHat);
  Settle();
  Inventory::PowerUpAmountAdd(Pan, -3);
  ASSERT_TRUE(phone.Tap(PowerUp(Pan)->powerUpAmountDisplay->buyButton->Object()));
  const auto store = Sight::Shown<PowerUpStorePanel>();
  ASSERT_TRUE(store);
  for (const PowerUpType type : {Mouth, Pan, MagicHat}) {
    EXPECT_EQ(store->buttons[Index(type)]->Object()->IsActive(), type != MagicHat);
  }
}

TEST_F(PowerUpTest, SupportsLandOnCellsOfTheirOwn) {
  Write({"m m *t"}, {});
  Shortcuts::OpenLevel(phone, kLevel);
  // Set while the level is still opening, before Settle lets it come to rest.
  LevelHolder::Get().SelectedSupports = {SupportType::Bomb, SupportType::Joker};
  Settle();
  // Two plain cells for two supports, so sharing a cell or landing on the ice would show. Which
  // goes where is left to chance.
  EXPECT_THAT(Board()[0], testing::AnyOf("X j *t", "j X *t"));
}

// Serves, right and wrong, and power-ups in any order, on boards that draw everything.
TEST_F(PowerUpTest, EveryCellLooksLikeWhatItIsThroughRandomPlay) {
  for (uint64_t seed = 1; seed <= 3 && !HasFailure(); ++seed) {
    SCOPED_TRACE(seed);
    phone.Kill();
    // The seed goes to the game and to the player below, so a failing run can be repeated from the
    // number in the trace.
    phone.config.seed = seed;
    Open({"? ? ? ? ?", "? #? #? ? F", "? #? #? . ?", "? ? ? ? ?", "m m ? ? ?"},
         {.spawn =
              R"({"meat": 24, "onion": 3, "frozen meat": 3, "hologram meat": 4, "frozen hologram meat": 2, "bomb": 2,
                       "frozen bomb": 1, "balloon": 2, "frozen balloon": 1, "heart": 1, "fire": 0.3})",
          .orderRepeats = 50});
    for (const PowerUpType type : {Mouth, Pan, MagicHat}) Inventory::PowerUpAmountAdd(type, 20);
    RandomGenerator player(seed);
    const auto anyCell = [&] { return Vec2(player.Range(0, 5), player.Range(0, 5)); };
    for (int turn = 0; turn < 40 && !HasFailure(); ++turn) {
      const int choice = player.Range(0, 12);
      // Relies on the order of the enum: 0 must be the mouth and 2 the hat for the branches below
      // to fit.
      if (choice < 3) Use(static_cast<PowerUpType>(choice));
      if (choice == 0) {
        Tap(anyCell());
        // A column without plain food has no eat button, and cancelling is then the way out.
        if (!phone.TapText("Board_Mouth_Eat", 0.1f)) phone.TapText("Board_Mouth_Cancel");
      } else if (choice == 2) {
        while (PowerUpManager::Instance->IsHatOpen()) Drop(FoodType::Meat, anyCell());
      } else if (choice > 2) {
        // A tap may hit a blocked cell or drop the lone food again, so it can take several to get
        // two. The try limit keeps a crowded board from looping forever.
        for (int tries = 0; tries < 20 && Chain().size() < 2; ++tries) Tap(anyCell());
        phone.Tap(Card()->orderButton->Object());
      }
      Settle();
    }
  }
}

}  // namespace
