#include "backends/sandbox/core/Switchboard.h"

#include <utility>

#include "engine/core/Runtime.h"

namespace {

// A relative path would be taken to lie in the data folder.
SandboxConfig WithAbsoluteFolder(SandboxConfig config) {
  config.servicesFolder = std::filesystem::absolute(config.servicesFolder);
  return config;
}

}  // namespace

Switchboard::Switchboard(Runtime& runtime, SandboxConfig sandboxConfig)
    : config(WithAbsoluteFolder(std::move(sandboxConfig))),
      phoneFolder(std::filesystem::absolute(runtime.Config().dataFolder) / "phone"),
      server(config.servicesFolder / "servers.db", runtime.Config().syncToDisk),
      phone(phoneFolder / "services.db", runtime.Config().syncToDisk),
      runtime_(runtime) {}

void Switchboard::SetOffline(bool offline) {
  config.offline = offline;
  conditionsChanged.Emit();
}

void Switchboard::SetFault(SandboxService service, Fault fault, std::string only) {
  faults_[service] = {fault, std::move(only)};
  conditionsChanged.Emit();
  for (const auto& askAgain : std::exchange(stalled_, {})) askAgain();
}

Fault Switchboard::FaultOf(SandboxService service, const std::string& call) const {
  const auto found = faults_.find(service);
  const bool applies = found != faults_.end() && call.find(found->second.only) != std::string::npos;
  return applies ? found->second.fault : Fault::None;
}

void Switchboard::Answer(SandboxService service, std::string call, Reply reply) {
  runtime_.Post([this, service, call = std::move(call), reply = std::move(reply)] {
    const Fault fault = FaultOf(service, call);
    if (fault == Fault::Stall) {
      stalled_.emplace_back([=, this] { Answer(service, call, reply); });
    } else {
      reply(fault);
    }
  });
}

void Switchboard::AnswerOnline(SandboxService service, std::string call, Reply reply) {
  Answer(service, std::move(call),
         [this, reply = std::move(reply)](Fault fault) { reply(IsOffline() ? Fault::Fail : fault); });
}
