#pragma once

#include <deque>
#include <optional>
#include <string>

#include "tools/playtest/phone/Phone.h"
#include "tools/playtest/phone/RecordCheck.h"
#include "tools/playtest/players/Player.h"

// The worst player on the worst phone. It presses, drags and plays at random while the game is killed, the clock jumps,
// frames stutter and services fail, and it checks all along that the game holds. The seed decides everything, including
// how far its player has already come.
class Monkey {
 public:
  struct Failure {
    // Otherwise an error: an exception, a loss, a count below zero, or a board that does not look like what it is.
    bool isStuck = false;
    std::string what;
  };

  explicit Monkey(uint64_t seed, RepaintCheck checkRepaint = RepaintCheck::None);

  // Goes on for that much game time, or up to the first failure.
  std::optional<Failure> Run(double seconds);

  int Touches() const { return phone_.Touches(); }
  int Restarts() const { return restarts_; }
  RepaintFindings RepaintFound() const { return phone_.RepaintFound(); }

 private:
  // Thrown between two frames, to end whatever the monkey is in the middle of.
  struct Killed {};

  // The run and its checks (Monkey.cpp).
  void Install();
  void Act();
  void Restart();
  void AfterFrame();
  void CheckRecord();
  static void CheckBoard();
  static void CheckLabels();
  void GoToMap();
  void Note(const std::string& deed);
  bool Chance(float share) { return random_.Value() < share; }
  template <class List>
  auto AnyOf(const List& choices) {
    return choices[random_.Next() % choices.size()];
  }

  // Fingers (MonkeyTouches.cpp).
  void PressButtons();
  void PressTwoAtOnce();
  void Scribble();
  void Meddle();
  void Play();
  void ServeAnything();
  void EnterALevel();
  void PlayMoves();
  void Pause();
  Vec2 Anywhere();
  Vec2 AnyButton();

  // What befalls the phone (MonkeyMishaps.cpp).
  void PlanAKill();
  void JumpClock();
  void ChangeFrameRate();
  void ChangeServices();
  void ApplyServices();
  void LetTheStoreAnswer();
  void SendToBackground();
  void SendAPush();

  Phone phone_;
  RandomGenerator random_;
  Player careful_, casual_;
  std::map<SandboxService, Fault> faults_;
  float frameSeconds_ = 1.0f / 60;
  bool stutters_ = false;
  std::optional<double> killAt_;
  // What the last run ended with, until the next has loaded its record.
  std::optional<RecordCheck::Counts> owed_;
  std::deque<std::string> lastDeeds_;
  int restarts_ = 0;
};
