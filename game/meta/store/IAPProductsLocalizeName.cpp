/*
 * Turns bundle, consumable, power-up and support values into the string keys of their names. Each
 * getter gives Pick a table that pairs values with pointers to members, then applies the chosen
 * pointer to this component's own data. The result is a reference into that data, so it must not
 * outlive the component.
 */
#include "game/meta/store/IAPProductsLocalizeName.h"

#include <initializer_list>

#include "engine/core/EnumNames.h"

namespace {

using Names = IAPProductsLocalizedStringData;
using Name = std::string Names::*;

// Returns the name of the first pair that matches. The tables are searched at run time, so an
// enumerator added without a row still compiles and throws when it is asked for.
template <class E>
Name Pick(std::string_view argument, E value, std::initializer_list<std::pair<E, Name>> names) {
  for (const auto& [each, name] : names) {
    if (each == value) return name;
  }
  ThrowOutOfRange(argument, value);
}

}  // namespace

const std::string& IAPProductsLocalizeName::GetBundleName(StoreBundleType storeBundleType) const {
  using enum StoreBundleType;
  const Name name = Pick("storeBundleType", storeBundleType,
                         {{Dumo, &Names::DumoPack},
                          {Appetizing, &Names::AppetizingPack},
                          {Super, &Names::SuperPack},
                          {Satiating, &Names::SatiatingPack}});
  return iAPProductsLocalizedStringData.*name;
}

const std::string& IAPProductsLocalizeName::GetConsumeName(ConsumeType consumeType) const {
  using enum ConsumeType;
  // All tip boxes share one name: tipbox_p3 is looked up as tipbox_p1. This relies on the enum's
  // order, as whatever lies between the two bounds counts as a tip box.
  const bool isTipBox = consumeType >= tipbox_p1 && consumeType <= tipbox_p4;
  const Name name = Pick("consumeType", isTipBox ? tipbox_p1 : consumeType,
                         {{coin, &Names::Coin},
                          {powerup_mouth, &Names::PowerUp_Mouth},
                          {powerup_pan, &Names::PowerUp_Pan},
                          {powerup_hat, &Names::PowerUp_Hat},
                          {support_bomb, &Names::Support_Bomb},
                          {support_joker, &Names::Support_Joker},
                          {tipbox_p1, &Names::TipBox},
                          {remove_ads_lite, &Names::RemoveAdsLite},
                          {remove_ads_all, &Names::RemoveAdsAll}});
  return iAPProductsLocalizedStringData.*name;
}

const std::string& IAPProductsLocalizeName::GetPowerUpName(PowerUpType powerUpType) const {
  using enum PowerUpType;
  // These are the same keys that GetConsumeName uses, so a changed key changes both.
  const Name name = Pick("powerUpType", powerUpType,
                         {{Mouth, &Names::PowerUp_Mouth}, {Pan, &Names::PowerUp_Pan}, {MagicHat, &Names::PowerUp_Hat}});
  return iAPProductsLocalizedStringData.*name;
}

const std::string& IAPProductsLocalizeName::GetSupportName(SupportType type) const {
  using enum SupportType;
  const Name name = Pick("type", type, {{Bomb, &Names::Support_Bomb}, {Joker, &Names::Support_Joker}});
  return iAPProductsLocalizedStringData.*name;
}
