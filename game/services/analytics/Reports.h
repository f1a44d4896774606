#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/playerdata/save/DataManager.h"
#include "platform/EventAnalytics.h"
#include "platform/ProductAnalytics.h"

// What the game tells the analytics and push services, each call as one report. A report made inside a change of the
// record that is saved once (DataManager::SaveOnce), such as a purchase's coins or the player's joining the payers,
// belongs to that change: it is kept in the record with it, and goes out only once the save that holds it has gone
// through (DataManager::DoWhatIsOwed), under an id of its own by which its service drops a repeat. So a change that a
// failed write and a kill undo takes its reports with it, and a report told again after a kill counts once. Any other
// report goes out at once.
namespace Reports {

void Design(const std::string& path, std::optional<double> value);
void Progression(ProgressionStatus status, const std::vector<std::string>& parts, std::optional<int> score);
void Resource(ResourceFlow flow, const std::string& currency, int amount, const std::string& itemType,
              const std::string& itemId);
void Event(const std::string& name, const EventParameters& parameters);
void UserProperty(const std::string& name, const std::string& value);
void Attribution(const std::string& name, const std::map<std::string, std::string>& values);
void PushTag(const std::string& name, const std::string& value);

// Sends a report that the record kept. The services never answer, so it is done once handed over.
DataManager::Duty SendKept(const std::string& report);

}  // namespace Reports
