#pragma once

#include <map>
#include <string>

// The analytics service that ties installs to campaigns. It starts by itself and never answers.
class InstallAttribution {
 public:
  virtual ~InstallAttribution() = default;

  virtual void SendEvent(const std::string& name, const std::map<std::string, std::string>& values) = 0;
};
