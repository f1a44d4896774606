/*
 * Starts the phone at 20 frames a second before a test body runs, and adds menu, event and
 * callback helpers for the tests built on it.
 */
#pragma once

#include "game/playerdata/goods/Wallet.h"
#include "game/playerdata/save/DataManager.h"
#include "tests/support/GameTest.h"

// The whole game, without the offer that would cover the main menu.
class ServicesTest : public GameTest, public Tracked {
 protected:
  ServicesTest() {
    phone.frameSeconds = 1.0f / 20;
    phone.Start();
    Services().SetRemoteValue("limitedTimeIAPOffers", "[]");
  }

  void OpenMenu(int reachedLevel = 2) { Shortcuts::OpenMenu(phone, reachedLevel); }

  int CountEvents(const std::string& start) {
    // Matches the start of the whole line, so "win" also counts "winner".
    return static_cast<int>(std::ranges::count_if(Reported(AnalyticsService::Event),
                                                  [&](const std::string& line) { return line.starts_with(start); }));
  }

  Callback<> Counting(int& calls) {
    // The counter is held by reference and must outlive the callback.
    return Bind(this, [&calls] { ++calls; });
  }
};
