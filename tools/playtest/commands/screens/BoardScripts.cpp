// Every element, card and power-up, on boards drawn for the purpose so that retuning a level moves none of them.

#include <fmt/format.h>

#include "engine/core/EnumNames.h"
#include "engine/ui/Button.h"
#include "game/board/powerups/MagicCardController.h"
#include "game/board/powerups/MagicCardManager.h"
#include "game/board/powerups/PowerUpController.h"
#include "game/board/powerups/PowerUpManager.h"
#include "game/foundation/vision/CVDFilter.h"
#include "game/playerdata/goods/Inventory.h"
#include "tools/playtest/commands/screens/Scripts.h"
#include "tools/playtest/phone/Sight.h"

namespace {

using Popup = PanelPopupType;

// The last string of a grid is row 0 of the cells that the scripts thread, written as {x, y}. Here
// {1, 0}, {2, 0} and {3, 0} read m m o, which is the first order of 2 meat and 1 onion. Serving
// depends on these letters and on those further up its second path; the power-up scripts use the
// same board.
constexpr char kAllFoods[] = R"({
  "grid": [". b c l k j .", "m o t p b c l", "k j m o t p b", "c l k j m o t", "p b c l k j m", "t t t o o p l",
           ". m m o p b ."],
  "spawn": {"meat": 1, "onion": 1, "tomato": 1, "pepper": 1},
  "goals": {"meat": 12, "tomato": 9, "cheese": 15, "meatball": 20},
  "orders": ["2 meat, 1 onion", "combo tomato", "2 cheese, 1 bread @2", "1 lettuce, 2 meatball, 1 pepper", "3 onion",
             "1 meat, 1 tomato, 1 cheese, 1 bread", "2 pepper", "2 lettuce, 1 meatball", "3 meat", "3 tomato"]})";

// The last row begins with m m m, which IceAndBombs threads for the first order of 3 meat.
constexpr char kIceAndBombs[] = R"({
  "grid": ["*m *o *t *p *b *c *l", "*k *j t *X o m p", "t X o p m *B t", "m m t j o t m", "o p X t m p o", "m m m o t *H p"],
  "spawn": {"meat": 1, "onion": 1, "tomato": 1, "pepper": 1},
  "goals": {"ice": 8, "bomb": 2, "joker": 6},
  "orders": ["3 meat", "2 onion", "4 tomato", "3 pepper @3", "2 meat @1", "2 onion, 1 tomato", "3 meat", "3 onion"]})";

// This board is pictured and not played, so its orders need no path on the grid.
constexpr char kBalloonsAndHolograms[] = R"({
  "grid": ["B ~m ~o . ~t ~p B", "~b ~c l . k ~l ~k", "b B c l B c b", "l c b H b l c", "c B l c l B b", "b b b ~c l c l"],
  "spawn": {"bread": 1, "cheese": 1, "lettuce": 1},
  "goals": {"balloon": 6, "hologram": 6, "heart": 1},
  "orders": ["1 bread, 1 cheese, 1 lettuce, 2 meatball", "2 bread, 2 cheese, 1 lettuce, 1 meat", "3 bread"]})";

// The marked cells form squares of two by two with one letter each. Three serves of three tiles
// bring at most 9 of the 30 meat, so the level cannot be won before the last picture.
constexpr char kBoxes[] = R"({
  "grid": ["#m #m t #o #o #t #t", "#m #m p #o #o #t #t", "#p #p m #b #b #c #c", "#p #p t #b #b #c #c",
           "#l #l m p t #k #k", "#l #l m m m #k #k", "m m m m m m m"],
  "spawn": {"meat": 1}, "goals": {"box": 4, "meat": 30},
  "orders": ["3 meat", "3 meat", "3 meat", "3 meat", "3 meat", "3 meat"]})";

// Seven serves of two tiles bring at most 14 of the 40 meat, which keeps the level going through
// the whole script.
constexpr char kFire[] = R"({
  "grid": [". t p o p t .", "o p F t *o *p t", "t o p o F *t o", ". p t . o p .", "m m m m m m m"],
  "spawn": {"meat": 1}, "goals": {"meat": 40, "frozen tomato": 1}, "patience": 20,
  "orders": ["2 meat", "2 meat", "2 meat", "2 meat", "2 meat", "2 meat", "2 meat", "2 meat", "2 meat", "2 meat"]})";

// The number picks the backdrop and the power-ups that are unlocked.
void Open(Tour& tour, int level, const std::string& board) {
  // The board has to be written before the level opens, so that the game loads it: level 18
  // becomes levels/18-1.json.
  tour.phone.WriteContent(fmt::format("levels/{}-1.json", level), board);
  tour.OpenLevel(level);
}

// Relies on the controllers being listed in the order of the enum. They belong to a level, so one
// has to be open.
void TapPowerUp(Tour& tour, PowerUpType type) {
  tour.Tap(PowerUpManager::Instance->powerUpControllerList.at(Index(type))->powerUpButton->Object());
}

void Serving(Tour& tour) {
  // Takes the picture 0.3 seconds after the words appear. Shot would let 1.2 seconds pass first,
  // and they could be gone by then.
  const auto customerSays = [&](const std::string& key, const std::string& picture) {
    tour.Await(key);
    tour.phone.Advance(0.3f);
    tour.Snap(picture);
  };
  Open(tour, 3, kAllFoods);
  tour.Shot("all-foods");
  tour.Thread({{1, 0}, {2, 0}, {3, 0}});
  tour.Shot("skewer-fits");
  tour.TapCard();
  customerSays("Order_Perfect", "perfect");
  // Eight tiles in columns 4 to 6, clear of the columns 1 to 3 that the first serve emptied, so
  // the path still finds the letters drawn above. No order asks for that many, which makes the
  // serve a wrong one.
  tour.Thread({{6, 1}, {6, 2}, {5, 2}, {4, 2}, {4, 3}, {4, 4}, {4, 5}, {5, 5}});
  tour.Shot("skewer-full");
  tour.TapCard();
  customerSays("Order_Wrong", "wrong");
  customerSays("Order_Missed", "missed");
  tour.AwaitTurn();
  tour.Shot("afterwards");
}

void IceAndBombs(Tour& tour) {
  Open(tour, 12, kIceAndBombs);
  tour.Shot("at-rest");
  tour.Thread({{0, 0}, {1, 0}, {2, 0}});
  tour.TapCard();
  // Taken while the serve is still going on, hence before AwaitTurn; the next picture shows the
  // board once it has settled.
  tour.Shot("blast");
  tour.AwaitTurn();
  tour.Shot("jokers");
}

void BalloonsAndHolograms(Tour& tour) {
  Open(tour, 22, kBalloonsAndHolograms);
  tour.Shot("at-rest");
}

void Boxes(Tour& tour) {
  Open(tour, 28, kBoxes);
  // Each picture is taken before the serve that changes it, so three serves give four pictures,
  // the last one after the loop. The cells {0, 0} and {1, 0} lie right under the box at the lower
  // left.
  for (const std::string picture : {"shut", "hit-once", "hit-twice"}) {
    tour.Shot(picture);
    tour.Thread({{0, 0}, {1, 0}, {2, 0}});
    tour.TapCard();
    tour.AwaitTurn();
  }
  tour.Shot("open");
}

void Fire(Tour& tour) {
  Open(tour, 33, kFire);
  for (int serves = 0; serves <= 6; ++serves) {
    // The picture comes before the serve of its round, which gives those after 0, 3, 4, 5 and 6
    // serves.
    if (serves != 1 && serves != 2) tour.Shot(fmt::format("after-{}-serves", serves));
    tour.Thread({{2, 0}, {3, 0}});
    tour.TapCard();
    tour.AwaitTurn();
  }
}

void Mouth(Tour& tour) {
  Open(tour, 18, kAllFoods);
  TapPowerUp(tour, PowerUpType::Mouth);
  tour.Shot("choose", Popup::PowerUpUse);
  tour.phone.Tap(Tour::CellOnScreen({2, 3}));
  tour.Shot("column-chosen");
  tour.TapText("Board_Mouth_Eat");
  tour.phone.Advance(0.7f);
  tour.Snap("eating");
}

void Pan(Tour& tour) {
  Open(tour, 18, kAllFoods);
  TapPowerUp(tour, PowerUpType::Pan);
  tour.Shot("toss");
  // Adding the negative of what is left brings the amount to zero, so that the next tap on the pan
  // leads to the store.
  Inventory::PowerUpAmountAdd(PowerUpType::Pan, -Inventory::GetPowerUpAmount(PowerUpType::Pan));
  tour.AwaitTurn();
  tour.Shot("used-up");
  TapPowerUp(tour, PowerUpType::Pan);
  tour.Shot("store", Popup::PowerUpStore);
}

void Hat(Tour& tour) {
  Open(tour, 18, kAllFoods);
  TapPowerUp(tour, PowerUpType::MagicHat);
  tour.Shot("cards", Popup::MagicHat);
  const Vec2 cell = Tour::CellOnScreen({3, 4});
  tour.phone.Press(Sight::PositionOf(MagicCardManager::Instance->cardControllers.back()->Object()));
  // The finger arrives beside the cell and then on it, and stays down for the picture. Lifting it
  // is what plays the card.
  tour.phone.MoveTo(cell + Vec2(10));
  tour.phone.MoveTo(cell);
  tour.Shot("card-held");
  tour.phone.Lift(cell);
  tour.Shot("card-played");
}

void ColorVision(Tour& tour) {
  tour.phone.WriteContent("levels/18-1.json", kAllFoods);
  for (const auto type : EnumValues<CVDFilter::ColorType>()) {
    tour.OpenMenu(18);
    tour.Tap("Tab Settings");
    // One press a round moves the setting on from where the round before left it. The picture is
    // named after the loop's type and not after the setting, so the button must walk the types in
    // the order of the enum.
    if (type != CVDFilter::ColorType::Normal) tour.Tap("Settings_ColorVision", "Button ");
    tour.OpenLevel(18);
    tour.Shot(EnumName(type));
  }
}

}  // namespace

Scripts BoardScripts() {
  // The names begin with their group, so that --only board picks six of these and --only powerup
  // the other three. They also begin the file names of the pictures.
  return {{"board-serving", Serving},
          {"board-ice-and-bombs", IceAndBombs},
          {"board-balloons-and-holograms", BalloonsAndHolograms},
          {"board-boxes", Boxes},
          {"board-fire", Fire},
          {"board-colour-vision", ColorVision},
          {"powerup-mouth", Mouth},
          {"powerup-pan", Pan},
          {"powerup-hat", Hat}};
}
