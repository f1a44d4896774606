#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "backends/sandbox/Fault.h"
#include "backends/sandbox/Records.h"
#include "backends/sandbox/SandboxConfig.h"
#include "backends/sandbox/core/Documents.h"
#include "engine/core/Callback.h"
#include "platform/Outcome.h"

class Runtime;

// What the sandbox's services have in common: the two stores, the connection, and the way an answer gets back to the
// game, which is a frame later and subject to the faults that a test has set.
class Switchboard {
 public:
  using Reply = std::function<void(Fault)>;

  Switchboard(Runtime& runtime, SandboxConfig sandboxConfig);

  bool IsOffline() const { return config.offline; }
  void SetOffline(bool offline);
  void SetFault(SandboxService service, Fault fault, std::string only);
  Fault FaultOf(SandboxService service, const std::string& call) const;

  // `reply` is never told Stall: a stalled answer waits here.
  void Answer(SandboxService service, std::string call, Reply reply);
  // The same for a call that needs the network: without it, `reply` is told Fail.
  void AnswerOnline(SandboxService service, std::string call, Reply reply);

  SandboxConfig config;
  const std::filesystem::path phoneFolder;
  Documents server, phone;
  PhoneState state;
  // The connection or a fault has changed.
  Signal<> conditionsChanged;

 private:
  struct Mishap {
    Fault fault;
    std::string only;
  };

  Runtime& runtime_;
  std::map<SandboxService, Mishap> faults_;
  std::vector<std::function<void()>> stalled_;
};

inline Outcome OutcomeOf(Fault fault) { return fault == Fault::Fail ? Outcome::Faulted : Outcome::Completed; }

// What a service says under Fault::Rubbish.
inline constexpr char kRubbish[] = "{\"<html>502 ../Bad Gateway";
