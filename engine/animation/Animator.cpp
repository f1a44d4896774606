/*
 * Runs one clip at a time and moves between clips by transitions. Each OnAnimate takes at most one
 * transition, advances the time, samples the current clip and then fires the events it passed.
 * Switches go through Play, whether it is called from outside or by TakeTransition. Flags carry
 * news between frames: mayTransition_ asks for a new look at the transitions, settled_ ends the
 * sampling of a finished clip, and justEntered_ widens the first span of events.
 */
#include "engine/animation/Animator.h"

#include <stdexcept>

namespace {

// Without a dot rfind gives npos, and npos + 1 wraps to 0, so the whole path is the name.
std::string_view StateName(std::string_view path) { return path.substr(path.rfind('.') + 1); }

}  // namespace

void Animator::AddState(AnimationClip clip) { clips_.push_back(std::move(clip)); }

void Animator::AddTransition(std::string_view from, std::string to, Condition condition) {
  transitions_.push_back({std::string(from), std::move(to), std::move(condition)});
  mayTransition_ = true;
}

void Animator::Play(std::string_view state, float normalizedTime) {
  const auto clip = std::ranges::find(clips_, StateName(state), &AnimationClip::name);
  if (clip == clips_.end()) throw std::invalid_argument(fmt::format("{} has no state \"{}\"", Object()->name, state));
  // Must come before current_ changes, as it is the state being left that is put back. An unknown
  // state has thrown by now, leaving the old one untouched.
  if (restoresPose) clips_[current_].Restore();
  current_ = clip - clips_.begin();
  time_ = normalizedTime * clip->length;
  justEntered_ = mayTransition_ = true;
  settled_ = false;
  clip->Sample(time_);
}

const std::string& Animator::CurrentState() const { return clips_.at(current_).name; }

bool Animator::IsIn(std::string_view state) const { return !clips_.empty() && CurrentState() == StateName(state); }

float Animator::NormalizedTime() const {
  const float length = clips_.at(current_).length;
  // A clip without length counts as ended at once, so an atEnd transition can leave it.
  return length > 0 ? time_ / length : 1;
}

float Animator::ClipLength(std::string_view name) const {
  const auto clip = std::ranges::find(clips_, StateName(name), &AnimationClip::name);
  return clip == clips_.end() ? 0 : clip->length;
}

void Animator::SetFloat(std::string_view parameter, float value) {
  parameters_[std::string(parameter)] = value;
  mayTransition_ = true;
}

float Animator::GetFloat(std::string_view parameter) const {
  const auto found = parameters_.find(parameter);
  return found == parameters_.end() ? 0 : found->second;
}

void Animator::OnAnimate() {
  if (clips_.empty()) return;
  // The flag is cleared before the look, so that Play can set it again for the state just entered.
  // A chain of transitions thus moves one state per call.
  if (std::exchange(mayTransition_, false)) TakeTransition();
  const float before = time_;
  // Time runs on even when settled, which is how NormalizedTime counts past 1.
  time_ += Time::Delta() * speed * (speedParameter.empty() ? 1 : GetFloat(speedParameter));
  if (settled_) return;

  const AnimationClip& clip = clips_[current_];
  clip.Sample(time_);
  settled_ = !clip.loop && time_ >= clip.length;
  // Reaching the end may satisfy an atEnd condition, which the next call then checks.
  mayTransition_ |= time_ >= clip.length;
  // A state also fires the events that stand at the very time it was entered.
  const float from = std::exchange(justEntered_, false) ? before - 1e-4f : before;
  // The list is complete before the first handler runs, so a handler may call Play and the
  // remaining events of the old clip still fire.
  for (const auto& handler : clip.EventsBetween(from, time_)) handler();
}

bool Animator::Allows(const Transition& transition) const {
  const Condition& condition = transition.condition;
  // A transition from any state is refused while its target is already playing, or it would
  // restart that state over and over. A named state may lead back to itself.
  if (transition.from == kAnyState ? IsIn(transition.to) : !IsIn(transition.from)) return false;
  if (condition.atEnd && NormalizedTime() < 1) return false;
  // The comparison is exact, and a parameter that was never set reads as 0.
  return condition.parameter.empty() || GetFloat(condition.parameter) == condition.equals;
}

void Animator::TakeTransition() {
  // Where several are allowed, the one added first wins.
  const auto taken = std::ranges::find_if(transitions_, [this](const Transition& each) { return Allows(each); });
  if (taken != transitions_.end()) Play(taken->to);
}
