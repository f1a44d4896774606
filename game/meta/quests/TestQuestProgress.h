#pragma once

#include "engine/scene/Component.h"
#include "game/meta/quests/QuestManager.h"

// A developer's aid: a button that reports one step of any kind.
class TestQuestProgress : public Component {
 public:
  void SetProgress(ProgressKind kind) const { QuestManager::CountNow(kind); }
};
