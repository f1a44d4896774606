#pragma once

#include <map>
#include <optional>

#include "engine/scene/Component.h"
#include "game/data/GoodsTypes.h"
#include "game/foundation/util/MyTimer.h"

// Cool-downs on goods that may not be granted again for a while. They follow the wall clock and are kept in the save
// file, not in the cloud.
class ConsumeTimerManager : public Component {
 public:
  static inline Ref<ConsumeTimerManager> Instance;

  void OnCreate() override { KeepFirstInstance(Instance); }
  void OnStart() override { Load(); }

  // A running block is not extended.
  void AddBlock(ConsumeType type, TimeSpan blockTime);
  bool HasBlock(ConsumeType type) const;
  std::optional<MyTimer> GetTimer(ConsumeType type) const;
  void Save() const;
  void Load();

  void TEST_ADD_BLOCK(ConsumeType type, int min);
  void TEST_DEBUG_BLOCKS() const;

 private:
  Routine Restore();

  std::map<ConsumeType, MyTimer> blockConsume_;
};
