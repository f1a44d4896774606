#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/meta/quests/Quest.h"

// The quests that progress reaches, by id: the current quest and every trophy. They are shared, because a quest is
// replaced in the middle of the very call that completes it.
namespace QuestLookUp {

// An id that is already there throws.
void RegisterGroup(std::shared_ptr<Quest> quest);
void UnregisterGroup(const std::string& id);
void ClearGroups();
bool GroupExists(const std::string& id);
// None when absent.
std::shared_ptr<Quest> GetGroup(const std::string& id);
// A snapshot in the order of registration, so the registry may change while it is walked.
std::vector<std::shared_ptr<Quest>> GetGroups();

void RegisterFailedGroup(std::shared_ptr<Quest> quest);
void UnregisterFailedGroup(const std::string& id);
bool IsFailedGroup(const std::string& id);

// An id keeps its first sprite.
void RegisterQuestSprite(const std::string& id, Sprite sprite);
Sprite GetQuestSprite(const std::string& id);

}  // namespace QuestLookUp
