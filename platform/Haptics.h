#pragma once

enum class Haptic { Selection, HeavyImpact };

// The phone's vibration motor.
class Haptics {
 public:
  virtual ~Haptics() = default;

  // While off, Play does nothing.
  virtual void SetEnabled(bool enabled) = 0;
  virtual void Play(Haptic haptic) = 0;
};
