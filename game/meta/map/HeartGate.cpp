#include "game/meta/map/HeartGate.h"

#include <utility>

#include "engine/core/Runtime.h"
#include "game/foundation/panels/PanelManager.h"
#include "game/meta/map/MapManager.h"
#include "game/playerdata/hearts/HeartManager.h"

namespace {

struct AskedFor {
  bool heartPopup = false;
};

}  // namespace

bool HeartGate::LetsIn() {
  if (HeartManager::Instance->HasHeart()) return true;
  if (MapManager::Instance) {
    PanelManager::Instance->OpenPopup(PanelPopupType::Heart);
  } else {
    PerRun<AskedFor>().heartPopup = true;
  }
  return false;
}

void HeartGate::OpenPopupAskedFor() {
  if (std::exchange(PerRun<AskedFor>().heartPopup, false)) PanelManager::Instance->OpenPopup(PanelPopupType::Heart);
}
