/*
 * Finds the pack cards below its object, passes the store's goods on to the shared pack data, and
 * fills the cards from it.
 */
#include "game/meta/store/StorePackManager.h"

#include "engine/scene/SceneObject.h"
#include "game/meta/store/StorePackData.h"
#include "game/meta/store/StorePackDisplayManager.h"

void StorePackManager::OnCreate() {
  storePackDisplayManagerList = Object()->GetAllInChildren<StorePackDisplayManager>();
}

void StorePackManager::PrepareConsumableData(const ConsumeData& consumeData, const std::string& productId) {
  // Changes the data alone; the cards show the new amounts after the next PrepareDisplay.
  for (StorePack& pack : StorePackData::Get().storePacks) pack.UpdateContent(consumeData, productId);
}

void StorePackManager::PrepareDisplay() {
  const std::vector<StorePack>& packs = StorePackData::Get().storePacks;
  for (size_t i = 0; i < storePackDisplayManagerList.size(); ++i) {
    // The packs repeat over the cards: with 4 packs, cards 0 to 3 and 4 to 7 both show packs 0 to
    // 3.
    storePackDisplayManagerList[i]->PrepareDisplay(packs[i % packs.size()]);
  }
}
