#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/data/BoardTypes.h"
#include "game/data/GoodsTypes.h"

// The string keys of the goods' names. The coins' takes their number as its count.
struct IAPProductsLocalizedStringData {
  std::string DumoPack = "Product_PACK_DUMO", SuperPack = "Product_PACK_SUPER";
  std::string AppetizingPack = "Product_PACK_APPETIZE", SatiatingPack = "Product_PACK_SATIATING";
  std::string Coin = "Goods_Coins", TipBox = "Goods_TipBox";
  std::string PowerUp_Mouth = "Goods_Mouth", PowerUp_Pan = "Goods_Pan", PowerUp_Hat = "Goods_Hat";
  std::string RemoveAdsLite = "Product_REMOVE_ADS_LITE", RemoveAdsAll = "Product_REMOVE_ADS_ALL";
  std::string Support_Bomb = "Goods_Bomb", Support_Joker = "Goods_Joker";
};

// Names what was bought. A value without a name throws std::out_of_range.
class IAPProductsLocalizeName : public Component {
 public:
  static inline Ref<IAPProductsLocalizeName> Instance;

  void OnCreate() override { Instance = this; }

  const std::string& GetBundleName(StoreBundleType storeBundleType) const;
  const std::string& GetConsumeName(ConsumeType consumeType) const;
  const std::string& GetPowerUpName(PowerUpType powerUpType) const;
  const std::string& GetSupportName(SupportType type) const;

  IAPProductsLocalizedStringData iAPProductsLocalizedStringData;
};
