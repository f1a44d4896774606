#pragma once

#include <string>
#include <vector>

inline constexpr char kValentinesEvent[] = "ValentinesDay2022";

inline namespace Data {

// The names of the seasonal events, which data that belongs to an event chooses from.
struct GeneralEventData {
  std::vector<std::string> eventNames{kValentinesEvent};
};

}  // namespace Data
