#pragma once

#include <map>
#include <string>

// The analytics service that ties installs to campaigns. It starts by itself and never answers. An event that carries
// an id (`reportId`) is dropped when the service holds one of that id already; one with an empty id is always taken.
class InstallAttribution {
 public:
  virtual ~InstallAttribution() = default;

  virtual void SendEvent(const std::string& name, const std::map<std::string, std::string>& values,
                         const std::string& reportId) = 0;
};
