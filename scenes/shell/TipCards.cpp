/*
 * Builds one tip card from a table entry: a framed title, a 3 by 3 demonstration board, a picture
 * of the subject, then the name and the text. The entry's "key" names the card's node and serves
 * as the text key, with "_Name" added for the name. The board is drawn in layers, cells first,
 * then the chain, then the pieces, so the order of those calls is the stacking order.
 */
#include "scenes/shell/TipCards.h"

#include <cmath>
#include <sstream>

#include "game/foundation/util/Extension.h"
#include "scenes/kit/Kit.h"

namespace {

constexpr float kCell = 143;
// CentreOf takes 1 as the middle index, which holds only for a side of 3. With cells of 143, {0,
// 0} lands at (-143, 143) and {2, 1} at (143, 0).
constexpr int kSide = 3;

// Columns count from the left and rows from the top, as they are written in the table.
Vec2 CentreOf(Vec2 cell) { return Vec2(cell.x - 1, 1 - cell.y) * kCell; }

void BuildCells(const Node& board, const DataNode& tip) {
  kit::Picture(board, "ui/rounded", {}, Vec2(kSide * kCell + 36), kit::kBrown);
  kit::Picture(board, "ui/rounded", {}, Vec2(kSide * kCell + 24), kit::kWood);
  // An odd side lets the parity of the index alone give a chequered board: index 2 ends the first
  // row light and index 3 starts the second dark.
  for (int i = 0; i < kSide * kSide; ++i) {
    kit::Icon(board, i % 2 ? "board/cell_dark" : "board/cell_light", CentreOf({i % kSide, i / kSide}));
  }
  for (const DataNode& cell : tip.Items("marked")) kit::Icon(board, "board/cell_target", CentreOf(cell.Point()));
}

void BuildChain(const Node& board, const std::vector<DataNode>& chain) {
  for (const DataNode& cell : chain) kit::Icon(board, "board/cell_selected", CentreOf(cell.Point()));
  // Links join neighbours in the list, so a chain of one cell or none has no link. From {0, 0} to
  // {1, 1} the step is (143, -143): a shaft about 202 long, turned by -45 degrees.
  for (size_t i = 1; i < chain.size(); ++i) {
    const Vec2 from = CentreOf(chain[i - 1].Point()), to = CentreOf(chain[i].Point()), step = to - from;
    const auto link = kit::Picture(board, "board/skewer_shaft", (from + to) / 2.0f, {glm::length(step), 24});
    link->Object()->localAngles.z = Extension::ToDegree(std::atan2(step.y, step.x));
  }
}

// A row names three cells, each by its sprites of the board from the bottom up: "food_meat food_onion+ice bomb".
void BuildPieces(const Node& board, const DataNode& rows) {
  // Row and column simply count what is read, so the table must keep to three rows of three names
  // to stay on the board.
  int row = 0;
  for (const std::string& text : rows.Texts()) {
    std::istringstream cells(text);
    int column = 0;
    for (std::string cell; cells >> cell; ++column) {
      std::istringstream layers(cell);
      for (std::string name; std::getline(layers, name, '+');)
        kit::Icon(board, "board/" + name, CentreOf({column, row}));
    }
    ++row;
  }
}

}  // namespace

Ref<Label> BuildTipCard(const Node& canvas, const DataNode& tip) {
  const std::string key = tip["key"].Text();
  kit::Icon(canvas, "chef/portrait", {0, 720}, 400);
  const Node card = canvas->AddChild(key, {0, 0}, {960, 1080});
  kit::Frame(card, "Tip_Title");

  const Node board = card->AddChild("Board", {-160, 180});
  BuildCells(board, tip);
  BuildChain(board, tip.Items("chain"));
  BuildPieces(board, tip["cells"]);

  const Node subject = card->AddChild("Subject", {250, 180});
  kit::Rays(subject, {}, 360);
  const Node icon = kit::Pulse(subject->AddChild("Icon"));
  for (const std::string& layer : tip["icon"].Texts()) kit::Icon(icon, layer, {}, 210);

  kit::Text(card, key + "_Name", kit::kHeading.Sized(64).Colored(kit::kTomato), {0, -140}, {780, 90});
  return kit::Text(card, key, kit::kBody.Sized(60), {0, -310}, {780, 250});
}
