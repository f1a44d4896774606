/*
 * Keeps one registry per run, holding the registered quests, the failed ones and the sprites by
 * id. The two quest lists share the helpers Find, Add and Remove but are independent: an id may
 * stand in both, and clearing one leaves the other alone. Both are vectors searched from the
 * front, which keeps the order of registration.
 */
#include "game/meta/quests/QuestLookUp.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "engine/core/Runtime.h"

namespace QuestLookUp {
namespace {

using Groups = std::vector<std::shared_ptr<Quest>>;

struct Registry {
  Groups registeredQuestGroups, failedQuestGroups;
  std::map<std::string, Sprite> questSprites;
};

Groups& Registered() { return PerRun<Registry>().registeredQuestGroups; }
Groups& Failed() { return PerRun<Registry>().failedQuestGroups; }

// Answers a shared pointer by value, so the caller holds the quest even if it is removed
// afterwards.
std::shared_ptr<Quest> Find(const Groups& groups, const std::string& id) {
  const auto found = std::ranges::find(groups, id, &Quest::id);
  return found == groups.end() ? nullptr : *found;
}

// Reads the quest's id first, so the pointer must not be null. That also keeps null entries out of
// the lists.
void Add(Groups& groups, std::shared_ptr<Quest> quest) {
  if (Find(groups, quest->id)) throw std::invalid_argument("the quest \"" + quest->id + "\" is registered already");
  groups.push_back(std::move(quest));
}

// For an unknown id Find answers null, which equals no entry, so nothing is erased.
void Remove(Groups& groups, const std::string& id) { std::erase(groups, Find(groups, id)); }

}  // namespace

void RegisterGroup(std::shared_ptr<Quest> quest) { Add(Registered(), std::move(quest)); }
void UnregisterGroup(const std::string& id) { Remove(Registered(), id); }
void ClearGroups() { Registered().clear(); }
bool GroupExists(const std::string& id) { return GetGroup(id) != nullptr; }
std::shared_ptr<Quest> GetGroup(const std::string& id) { return Find(Registered(), id); }
// The copied pointers keep a quest alive until the walk ends, even if it is unregistered on the
// way.
Groups GetGroups() { return Registered(); }

void RegisterFailedGroup(std::shared_ptr<Quest> quest) { Add(Failed(), std::move(quest)); }
void UnregisterFailedGroup(const std::string& id) { Remove(Failed(), id); }
bool IsFailedGroup(const std::string& id) { return Find(Failed(), id) != nullptr; }

// emplace does nothing when the key exists.
void RegisterQuestSprite(const std::string& id, Sprite sprite) { PerRun<Registry>().questSprites.emplace(id, sprite); }

// An unknown id gives a default Sprite rather than an error.
Sprite GetQuestSprite(const std::string& id) {
  const auto& sprites = PerRun<Registry>().questSprites;
  const auto found = sprites.find(id);
  return found == sprites.end() ? Sprite() : found->second;
}

}  // namespace QuestLookUp
