#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/foundation/panels/PanelManager.h"
#include "tools/playtest/phone/Phone.h"
#include "tools/playtest/phone/Shortcuts.h"
#include "tools/playtest/phone/Sight.h"

// The whole game on a phone that has not been started yet. A test fails if an exception ended a routine or a handler.
class GameTest : public testing::Test {
 protected:
  ~GameTest() override { EXPECT_THAT(phone.Exceptions(), testing::IsEmpty()); }

  Sandbox& Services() { return phone.Services(); }
  // Goes on with another phone, which has never run the game.
  void ChangePhone() {
    phone.Kill();
    phone.config.dataFolder += "-next";
  }
  // Goes on with that player's own phone, as they left it.
  void SwitchPlayer(const std::string& account) {
    phone.Kill();
    phone.services.account = account;
    phone.config.dataFolder.replace_filename(account);
  }

  // What an analytics service heard, each as "name key=value key=value", with the keys in order.
  std::vector<std::string> Reported(AnalyticsService service, size_t first = 0) {
    std::vector<std::string> lines;
    for (const AnalyticsRecord& record : Services().Analytics(service)) {
      std::string& line = lines.emplace_back(record.name);
      for (const auto& [key, value] : record.values) line += ' ' + key + '=' + value;
    }
    return {lines.begin() + static_cast<int>(first), lines.end()};
  }

  static Node Named(std::string_view name) { return Scenes::Root()->Find(name); }
  static bool IsOpen(PanelPopupType type) { return PanelManager::Instance->ReachPopupPanel(type)->IsOpen(); }
  static bool IsOpen(PanelType type) { return PanelManager::Instance->ReachPanel(type)->IsOpen(); }

  Phone phone;
};
