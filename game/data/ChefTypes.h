#pragma once

// The scripted tutorials, their steps, and the explanations of the power-ups.
enum class TutorialType {
  FirstPlay,
  FirstPlaySecondSubLevel,
  FirstPlayThirdSubLevel,
  FirstPlayStageTwo,
  FirstPlayStageThree,
  SendOrder,
  FrozenTile,
  Joker,
  JokerStageTwo,
  Bomb,
  Hologram,
  IngredientBox,
  Mouth,
  Pan,
  MagicHat,
  MagicHatLeft,
  FirstPlayFourthSubLevel,
  FirstPlayFifthSubLevel,
  FirstPlayFifthHelpPlayer,
  FirstPlayFourthSubLevel_Stage2,
};

// A value's name is also the name of its animator state.
enum class DumoAnimationState {
  Idle,
  IdleLR,
  Clapping,
  DanceLow,
  DanceMedium,
  DanceHigh,
  Scared,
  Relaxed,
  LookDown,
  NoNoNo,
  Lose,
  Zestro,
  HeartEye,
  Lovely,
  KissHeartSend,
  HeartShapeHand,
};

// How long a line stays: by its word count, for its own show time, or until the next line.
enum class DialogTimeType { Auto, Manuel, Infinite };
