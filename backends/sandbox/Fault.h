#pragma once

// The services that answer the game, and so can let it down.
enum class SandboxService {
  CloudCheck,
  Database,
  Authentication,
  RemoteConfig,
  GamesPlatform,
  Social,
  Ads,
  Store,
  Share,
};

enum class Fault {
  None,
  Fail,     // answers with its failure
  Stall,    // holds its answers until the fault is lifted
  Rubbish,  // reports success, with data that makes no sense
};
