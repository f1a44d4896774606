/*
 * Thanks the player for a purchase with a name and a figure. While enabled, the panel listens for
 * one event per kind of goods, and each handler chooses a text key and an asset. CreateAsset then
 * loads the figure and opens the panel from its callback, so a purchase without an asset leaves
 * the panel as it was. Continue releases the figures and closes.
 */
#include "game/meta/store/StorePurchaseCompletePanel.h"

#include <array>

#include "engine/core/EnumNames.h"
#include "engine/ui/Label.h"
#include "game/foundation/events/VaskEventManager.h"
#include "game/foundation/util/Extension.h"
#include "game/meta/store/IAPProductsLocalizeName.h"
#include "game/playerdata/text/LocalizedArguments.h"

namespace {

// Inclusive: 750 coins show the small pile, 751 the big one.
constexpr int kMostCoinsOfSmallPile = 750;

const IAPProductsLocalizeName& Names() { return *IAPProductsLocalizeName::Instance; }

}  // namespace

void StorePurchaseCompletePanel::Listen(bool listens) {
  // One list serves both to start and to stop listening, so an event added below is also removed
  // on disable. The handler is auto because some take a string and others an int.
  const auto to = [&](const char* event, auto handler) {
    listens ? VaskEventManager::StartListening(event, this, handler)
            : VaskEventManager::StopListening(event, this, handler);
  };
  to(events::kPrepareStorePackPurchaseComplete, &StorePurchaseCompletePanel::ShowBundle);
  to(events::kPrepareAdRemovePurchaseComplete, &StorePurchaseCompletePanel::ShowAdRemoval);
  to(events::kPrepareCoinPurchaseComplete, &StorePurchaseCompletePanel::ShowCoins);
  to(events::kPreparePowerUpPurchaseComplete, &StorePurchaseCompletePanel::ShowPowerUp);
  to(events::kSupportPurchaseComplete, &StorePurchaseCompletePanel::ShowSupport);
  to(events::kPrepareTipBoxPurchaseComplete, &StorePurchaseCompletePanel::ShowTipBox);
}

void StorePurchaseCompletePanel::ShowBundle(const std::string& bundleName) {
  const auto bundle = ParseEnum<StoreBundleType>(bundleName);
  // A name that is no StoreBundleType ends here, before the text or the figure is touched.
  if (!bundle) return Log::Error("StorePurchaseCompletePanel => Cannot find asset reference of Store Pack");
  SetLocalizedText(Names().GetBundleName(*bundle));
  CreateAsset(storePackObjectsData.storePackAssetList.at(Index(*bundle)));
}

void StorePurchaseCompletePanel::ShowAdRemoval(int level) {
  const StorePackObjectsData& figures = storePackObjectsData;
  // Level 1 is the lite removal and 2 the full one. Another level yields an empty reference, which
  // CreateAsset logs without opening the panel.
  CreateAsset(level == 1 ? figures.removeLiteAds : level == 2 ? figures.removeAllAds : AssetReference());
  SetLocalizedText(Names().GetConsumeName(level == 1 ? ConsumeType::remove_ads_lite : ConsumeType::remove_ads_all));
}

void StorePurchaseCompletePanel::ShowCoins(int count) {
  SetLocalizedText(Names().GetConsumeName(ConsumeType::coin), LocalizedArguments{.count = count});
  const auto& pile = count <= kMostCoinsOfSmallPile ? storePackObjectsData.coinSmall : storePackObjectsData.coinBig;
  if (!pile) return Log::Error("StorePurchaseCompletePanel => Cannot find asset reference of Coin Asset");
  CreateAsset(pile);
}

void StorePurchaseCompletePanel::ShowPowerUp(int type) {
  const StorePackObjectsData& figures = storePackObjectsData;
  const std::string& name = Names().GetPowerUpName(static_cast<PowerUpType>(type));
  // The entries follow the numbers of PowerUpType, and a type outside 0 to 2 makes at() throw. The
  // array holds pointers to spare copies of the references.
  Show(name, *std::array{&figures.powerUpMouth, &figures.powerUpPan, &figures.powerUpHat}.at(type));
}

void StorePurchaseCompletePanel::ShowSupport(int type) {
  const auto support = static_cast<SupportType>(type);
  Show(Names().GetSupportName(support),
       support == SupportType::Bomb ? storePackObjectsData.bombPurchase : storePackObjectsData.jokerPurchase);
}

void StorePurchaseCompletePanel::ShowTipBox(int box) {
  // Boxes count from 1 and the list from 0, so box 1 takes entry 0; box 0 would wrap round to a
  // huge index and throw. The boxes share one name and differ by figure.
  Show(Names().GetConsumeName(ConsumeType::tipbox_p1), storePackObjectsData.tipBox.at(box - 1));
}

void StorePurchaseCompletePanel::Show(const std::string& name, const AssetReference& asset) {
  SetLocalizedText(name);
  // Here a missing figure is passed over without a log, and since CreateAsset does the opening,
  // the panel does not open for it.
  if (asset) CreateAsset(asset);
}

void StorePurchaseCompletePanel::SetLocalizedText(const std::string& key, TextArguments arguments) {
  purchasedNameText->SetKey(key, std::move(arguments));
}

void StorePurchaseCompletePanel::CreateAsset(const AssetReference& asset, bool activate) {
  if (!asset) return Log::Error("StorePurchaseCompletePanel => Create Asset => Cannot find asset reference");
  // The flag is captured by value, so the callback does not depend on this call's locals still
  // being there.
  Assets::Instantiate(asset, purchaseShowParent, Bind(this, [this, activate](const Node& figure) {
                        if (activate) figure->SetActive(true);
                        Open();
                      }));
}

void StorePurchaseCompletePanel::OnClick_Continue() {
  // Without the release, the next purchase's figure would stand beside this one under the same
  // parent.
  for (const Node& figure : Extension::GetChildren(purchaseShowParent)) Assets::Release(figure);
  Close();
}
