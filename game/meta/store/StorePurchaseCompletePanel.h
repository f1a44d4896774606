#pragma once

#include <string>
#include <vector>

#include "engine/localization/Localization.h"
#include "engine/scene/Assets.h"
#include "game/foundation/panels/PanelController.h"

class Label;

// The animated figure of each kind of goods.
struct StorePackObjectsData {
  // By StoreBundleType.
  std::vector<AssetReference> storePackAssetList;
  AssetReference removeAllAds, removeLiteAds, coinSmall, coinBig, powerUpMouth, powerUpPan, powerUpHat;
  // One for each tip box, the small one first: each is thanked for with its own picture.
  std::vector<AssetReference> tipBox;
  AssetReference bombPurchase, jokerPurchase;
};

// Shows off what the player has just bought. It knows nothing of the purchase itself: it opens on the events that the
// store's buttons raise.
class StorePurchaseCompletePanel : public PanelController {
 public:
  ::PanelType PanelType() const override { return PanelType::StorePurchaseComplete; }

  void OnEnable() override { Listen(true); }
  void OnDisable() override { Listen(false); }

  void SetLocalizedText(const std::string& key, TextArguments arguments = {});
  // The panel opens once the figure is there.
  void CreateAsset(const AssetReference& asset, bool activate = true);
  void OnClick_Continue();

  Ref<Label> purchasedNameText;
  Node purchaseShowParent;
  StorePackObjectsData storePackObjectsData;

 private:
  void Listen(bool listens);
  void ShowBundle(const std::string& bundleName);
  void ShowAdRemoval(int level);
  void ShowCoins(int count);
  void ShowPowerUp(int type);
  void ShowSupport(int type);
  // 1 for the small box.
  void ShowTipBox(int box);
  void Show(const std::string& name, const AssetReference& asset);
};
