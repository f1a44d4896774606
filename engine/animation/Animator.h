#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"

// A small state machine over clips, in game time. Each state is one clip and bears its name; the first one added is
// the default. Disabling the animator pauses it. A clip that does not loop holds its last pose and stops writing.
class Animator : public Component {
 public:
  // When a transition is taken: {} at once, {.atEnd = true} once the clip has played through, or by a parameter.
  struct Condition {
    std::string parameter;
    float equals = 1;
    bool atEnd = false;
  };
  static constexpr std::string_view kAnyState = "*";

  float speed = 1;
  // When set, that float parameter also scales the speed.
  std::string speedParameter;
  // Whether leaving a state puts back what its clip moved, for a figure whose clips move different parts.
  bool restoresPose = false;

  void AddState(AnimationClip clip);
  void AddTransition(std::string_view from, std::string to, Condition condition);

  // Takes effect, and shows its pose, at once. A path such as "Base Layer.Idle" names the state "Idle". An unknown
  // state throws.
  void Play(std::string_view state, float normalizedTime = 0);
  const std::string& CurrentState() const;
  bool IsIn(std::string_view state) const;
  // 1 at the clip's end, and counting on after it.
  float NormalizedTime() const;
  const std::vector<AnimationClip>& Clips() const { return clips_; }
  // 0 when there is no such clip.
  float ClipLength(std::string_view name) const;

  void SetBool(std::string_view parameter, bool value) { SetFloat(parameter, value ? 1 : 0); }
  void SetInt(std::string_view parameter, int value) { SetFloat(parameter, static_cast<float>(value)); }
  void SetFloat(std::string_view parameter, float value);
  bool GetBool(std::string_view parameter) const { return GetFloat(parameter) != 0; }
  float GetFloat(std::string_view parameter) const;

  void OnAnimate() override;

 private:
  struct Transition {
    std::string from, to;
    Condition condition;
  };

  bool Allows(const Transition& transition) const;
  void TakeTransition();

  std::vector<AnimationClip> clips_;
  std::vector<Transition> transitions_;
  std::map<std::string, float, std::less<>> parameters_;
  size_t current_ = 0;
  float time_ = 0;
  bool justEntered_ = true, settled_ = false, mayTransition_ = true;
};
