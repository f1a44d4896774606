#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/board/outline/OutlineData.h"
#include "game/board/tile/Tile.h"

class Material;
class OutlineController;

// A cell's share of the board's border. The neighbours that it lacks decide which edges, outer corners, inner corners
// and joins it needs.
class OutlineManager : public Component {
 public:
  // The directions in which the cell has a neighbour that is no gap.
  using Directions = std::vector<Direction>;

  std::shared_ptr<const OutlineData> outlineData;
  std::vector<Ref<OutlineController>> listOutlines;

  void Populate(const Directions& list, const Tile& tileController);
  void CreateOutline(OutlineType outlineTypeNew, const std::string& nameNew);
  void SetOutlineMaterial(const Material& newMaterial);

 private:
  void CheckAndSetFlat(const Directions& list);
  void CheckAndSetConvex(const Directions& list);
  void CheckAndSetConcave(const Directions& list);
  void CheckAndSetFlatMerger(const Directions& list);
  void Add(OutlineType type, Direction direction, std::optional<Direction> side = {});
};
