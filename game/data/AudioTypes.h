#pragma once

// Single clips that are played at a pitch.
enum class AudioType { FoodSelect, OrderSuccess, OrderFail };

// Packs of clips.
enum class SfxType {
  VrellDumoVoice,
  Clap,
  Bomb,
  BoxCrack,
  CardOpen,
  CardSelect,
  DoorOpen,
  Fire,
  Coin,
  Mouth,
  Pan,
  OrderSuccess,
  VrellEnter,
  Star,
  Balloon,
  ValentinesHeart,
};

enum class MusicType { MainMenu, Game };
