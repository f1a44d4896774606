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

  // Each as "name key=value key=value", with the keys in order.
  std::vector<std::string> Reported(AnalyticsService service, size_t first = 0) {
    std::vector<std::string> lines;
    for (const AnalyticsRecord& record : Services().Analytics(service)) {
      std::string& line = lines.emplace_back(record.name);
      for (const auto& [key, value] : record.values) line += ' ' + key + '=' + value;
    }
    return {lines.begin() + static_cast<int>(first), lines.end()};
  }

  int CountEvents(const std::string& start) {
    return static_cast<int>(std::ranges::count_if(Reported(AnalyticsService::Event),
                                                  [&](const std::string& line) { return line.starts_with(start); }));
  }

  Callback<> Counting(int& calls) {
    return Bind(this, [&calls] { ++calls; });
  }
};
