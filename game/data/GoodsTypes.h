#pragma once

// What the player can own, buy and be given. Saves keep the numbers and services get the names: only append.

enum class TipBoxType { Default, Small, Medium, Large };

enum class StoreBundleType { Dumo, Appetizing, Super, Satiating };

enum class HelperType { PowerUp, Support };

enum class BoosterType { InfiniteHeart, TipBoxIncrease };

enum class RewardType { Coin, PowerUp, TipBox, Heart, Passive };

// Where a change of resources came from or went to.
enum class ItemType {
  Coin,
  PUMouth,
  PUPan,
  PUHat,
  SJoker,
  SBomb,
  IAP,
  RewardedAd,
  Quest,
  Trophy,
  DailyReward,
  DailyQuest,
  Wheel,
  TipBox,
  TipBoxX,
  Share,
  ExtraOrder,
  Time,
  Heart,
  FBLogin,
  EventValentines,
};

// What a rewarded ad is watched for.
enum class AdRewardType {
  ExtraOrder,
  TipX,
  Heart,
  PUMouth,
  PUPan,
  PUHat,
  SJoker,
  SBomb,
  Wheel,
  QuestX,
  Coin,
};

// The contents of a bundle, spelt as in the store catalogue. The quantity of a _h kind counts hours, of a _m kind
// minutes.
enum class ConsumeType {
  coin,
  powerup_mouth,
  powerup_pan,
  powerup_hat,
  support_bomb,
  support_joker,
  tipbox_p1,
  tipbox_p2,
  tipbox_p3,
  tipbox_p4,
  tipbox_p1_h,
  tipbox_p2_h,
  tipbox_p3_h,
  tipbox_p4_h,
  heart,
  heart_h,
  heart_p,
  remove_ads_lite,
  remove_ads_lite_h,
  remove_ads_all,
  remove_ads_all_h,
  heart_m,
  tipbox_p1_m,
  tipbox_p2_m,
  tipbox_p3_m,
  tipbox_p4_m,
};
