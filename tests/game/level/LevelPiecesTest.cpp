/*
 * Tests single parts of a level without playing one: the path of a level file, the choice of a
 * backdrop, the mood and bar for an order's patience and the turning pin of an order. Each test
 * builds the object by hand, sets its public fields in place of a scene and then calls it
 * directly. The backdrop test passes its input through the shared LevelHolder, and the pin test
 * moves time forward to look at the animation during and after its turn.
 */
#include "engine/ui/Image.h"
#include "game/foundation/effects/Popping.h"
#include "game/foundation/tween/TransitionFunctions.h"
#include "game/level/cards/DisplayOrderPatientBar.h"
#include "game/level/cards/OrderController.h"
#include "game/level/data/LevelHolder.h"
#include "game/level/data/LevelManager.h"
#include "game/level/flow/LevelBackgroundManager.h"
#include "tests/support/EngineTest.h"

namespace {

using LevelPiecesTest = EngineTest;

TEST_F(LevelPiecesTest, ALevelIsFoundByItsKindNumberAndSubLevel) {
  EXPECT_EQ(LevelManager::GetLevelDataResourcePath(7, 1, GameType::Main, {}), "Levels/7-1");
  EXPECT_EQ(LevelManager::GetLevelDataResourcePath(3, 2, GameType::Event, kValentinesEvent),
            "Events/ValentinesDay2022/3-2");
  // A kind outside the enumeration must throw, whereas a level number without a file just gives an
  // empty result.
  EXPECT_THROW(LevelManager::GetLevelDataResourcePath(1, 1, static_cast<GameType>(2), {}), std::out_of_range);
  EXPECT_FALSE(LevelManager::GetCurrentLevelData(999, 1));
}

TEST_F(LevelPiecesTest, TheBackdropComesFromTheRangeThatHoldsTheLevelInTheSetOfItsKind) {
  const auto manager = Make<LevelBackgroundManager>();
  manager->backgroundParent = Spawn([](Node) {});
  const auto range = [](int from, int to) { return LevelBackgroundInfo{.levelRange = {from, to}}; };
  // Both kinds have a range from 1 to 10, so the level number alone cannot decide and the kind has
  // to pick the set.
  manager->levelBackgroundsDataList = {{GameType::Main, {}, {range(1, 10), range(11, 20)}},
                                       {GameType::Event, kValentinesEvent, {range(1, 10)}}};
  LevelHolder& choice = LevelHolder::Get();
  // An event level is not played in front of a main backdrop, even one whose range holds it.
  for (const auto& [type, level, set, entry] :
       {std::tuple{GameType::Main, 12, 0, 1}, std::tuple{GameType::Main, 10, 0, 0},
        std::tuple{GameType::Event, 12, 1, -1}, std::tuple{GameType::Event, 3, 1, 0}}) {
    choice.GameType = type;
    choice.EventName = kValentinesEvent;
    choice.SelectedLevel = level;
    manager->LoadBackground();
    EXPECT_EQ(manager->currentBackgroundData, &manager->levelBackgroundsDataList[set]) << level;
    const LevelBackgroundInfo* info = manager->CurrentInfo();
    EXPECT_EQ(info, entry < 0 ? nullptr : &manager->levelBackgroundsDataList[set].levelRangeBackgroundInfos[entry])
        << level;
  }
  choice.GameType = static_cast<GameType>(2);
  EXPECT_THROW(manager->LoadBackground(), std::out_of_range);
  // The one message belongs to the unknown kind; an event level outside the ranges logs nothing of
  // this sort.
  EXPECT_EQ(Logged("Cant find any Level Background Data!"), 1);
}

TEST_F(LevelPiecesTest, PatienceShowsAsAMoodAndABarFilledUpToTheLastThreshold) {
  const auto moods = Make<OrderStateManager>();
  const auto bar = Make<DisplayOrderPatientBar>();
  bar->patientBarImage = Spawn([](Node node) { node->Add<Image>(); })->Get<Image>();
  bar->Prepare();
  using enum OrderProcessState;
  // The values sit on both sides of each border: 5 and more is Patient, 3 and 4 are Angry, and
  // everything from 2 down, negative values included, is UnPatient.
  const std::vector<std::pair<int, OrderProcessState>> cases{{7, Patient},   {6, Patient},   {5, Patient},
                                                             {4, Angry},     {3, Angry},     {2, UnPatient},
                                                             {0, UnPatient}, {-1, UnPatient}};
  for (const auto& [patience, mood] : cases) EXPECT_EQ(moods->GetState(patience), mood) << patience;
  // A patience of 3 fills half of the bar, so the bar is full at 6, and 9 has to stop at 1 instead
  // of giving 1.5.
  bar->UpdatePatientBar(3);
  EXPECT_FLOAT_EQ(bar->patientBarImage->fillAmount, 0.5f);
  bar->UpdatePatientBar(9);
  EXPECT_FLOAT_EQ(bar->patientBarImage->fillAmount, 1);
  EXPECT_EQ(OrderController::GetStateColorForHealth(Angry), Color(1, 0.92156863f, 0.015686275f, 1));
  EXPECT_THROW(OrderController::GetStateColorForHealth(static_cast<OrderProcessState>(3)), std::out_of_range);
}

TEST_F(LevelPiecesTest, ThePinTurnsIntoATickAndStraightensAgainWhenTheSkewerStopsFitting) {
  const Node node = Spawn([](Node node) {
    const auto image = [&](const char* name) { return node->AddChild(name)->Add<Image>(); };
    const auto pin = node->Add<OrderStatus>();
    pin->imageLight = image("Light");
    pin->imageCorrect = image("Tick");
    pin->imagePinBack = image("Back");
    pin->imagePin = image("Pin");
    // The back starts tilted by 10 degrees, so that a return to its own angle can be told from a
    // reset to 0.
    pin->imagePinBack->Object()->localAngles = {0, 0, 10};
    pin->statusImageFull = "order/pin_normal";
    pin->statusImageBlue = "order/pin_joker";
    pin->colorGreen = Color::Hex(0x00FF00);
    pin->colorBlue = Color::Hex(0x0000FF);
    pin->transitionFunctions = node->Add<TransitionFunctions>();
    pin->popping = node->Add<Popping>();
  });
  OrderStatus& pin = *node->Get<OrderStatus>();
  const auto showsTick = [&] { return pin.imageCorrect->IsEnabled() && !pin.imagePin->IsEnabled(); };

  pin.UpdateStatus(OrderStatus::State::Joker);
  Advance(0.4f);
  EXPECT_TRUE(showsTick());
  EXPECT_EQ(pin.imageCorrect->sprite, pin.statusImageBlue);
  EXPECT_EQ(pin.imageLight->color, pin.colorBlue);
  // The turn adds 135 degrees to the starting 10.
  EXPECT_FLOAT_EQ(pin.imagePinBack->Object()->localAngles.z, 145);
  // Only a few frames pass here, so a turn that started over would still be under way and the tick
  // would not be showing.
  pin.UpdateStatus(OrderStatus::State::Joker);
  Frames();
  EXPECT_TRUE(showsTick()) << "the same status again restarts nothing";

  pin.UpdateStatus(OrderStatus::State::None);
  pin.UpdateStatus(OrderStatus::State::Normal);
  // After 0.1 seconds the new turn is still running when None cuts it off. The 0.4 seconds that
  // follow would be enough for it to finish, so an angle of 10 at the end shows that it was really
  // stopped.
  Advance(0.1f);
  pin.UpdateStatus(OrderStatus::State::None);
  Advance(0.4f);
  EXPECT_FALSE(showsTick() || pin.imageLight->IsEnabled());
  EXPECT_TRUE(pin.imagePinBack->IsEnabled());
  EXPECT_FLOAT_EQ(pin.imagePinBack->Object()->localAngles.z, 10) << "a cut-off turn does not go on";
  EXPECT_THROW(pin.GetColor(static_cast<OrderStatus::State>(3)), std::out_of_range);
}

}  // namespace
