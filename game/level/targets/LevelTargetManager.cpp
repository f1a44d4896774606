/*
 * Fills the three sets of counters with the level's goals, then answers questions about the set on
 * the goal panel. LoadLevelTargets has to run first, because it gathers the active counters that
 * the lookups, the completion check and the descriptions all read. That list keeps the slot order,
 * so the lowest slot wins when several goals match.
 */
#include "game/level/targets/LevelTargetManager.h"

#include "engine/scene/SceneObject.h"
#include "game/level/targets/LevelTargetController.h"

namespace {

using Target = LevelTargetManager::Target;

// The counter itself is passed to the predicate as a LevelTargetProperty. An empty list gives null
// as well.
Target First(const std::vector<Target>& goals, std::predicate<const LevelTargetProperty&> auto matches) {
  const auto found = std::ranges::find_if(goals, [&](const Target& goal) { return matches(*goal); });
  return found == goals.end() ? nullptr : *found;
}

}  // namespace

void LevelTargetManager::LoadLevelTargets() {
  for (const auto& counters :
       {levelTargetControllerList, announceLevelTargetControllersList, levelEndLoseTargetControllerList}) {
    for (int slot = 0; const Target& counter : counters) counter->Populate(slot++);
  }
  // Asks each counter only after Populate has filled it. Entries are appended, so the list is
  // expected to be empty here.
  std::ranges::copy_if(levelTargetControllerList, std::back_inserter(ActiveLevelTargetControllers),
                       [](const Target& counter) { return counter->IsActiveGoal(); });
}

Target LevelTargetManager::GetTarget(FoodType foodType, bool isFrozen, bool isHologram) const {
  return First(ActiveLevelTargetControllers,
               [&](const auto& goal) { return goal.TakesFood(foodType, isFrozen, isHologram); });
}

Target LevelTargetManager::GetTargetWhereBox(FoodType foodType) const {
  std::vector<Target> goals = ActiveLevelTargetControllers;
  std::erase_if(goals, [](const Target& goal) { return goal->levelTargetType != LevelTargetType::Obstacle; });
  // A goal for the box beats an obstacle goal for the same food, even from a later slot: with the
  // food in slot 0 and the box in slot 1, slot 1 is returned.
  const Target box = First(goals, [](const auto& goal) { return goal.obstacleType == ObstacleType::IngredientBox; });
  return box ? box : First(goals, [&](const auto& goal) { return goal.foodType == foodType; });
}

Target LevelTargetManager::GetTargetWhereObstacle(ObstacleType obstacleType, bool isFrozen) const {
  return First(ActiveLevelTargetControllers,
               [&](const auto& goal) { return goal.obstacleType == obstacleType && goal.isFrozen == isFrozen; });
}

bool LevelTargetManager::CheckTargetCompletion() const {
  // With no active goals this is true.
  return std::ranges::all_of(ActiveLevelTargetControllers, [](const Target& goal) { return goal->isTargetCompleted; });
}

std::vector<Target> LevelTargetManager::ShownTargets() const {
  std::vector<Target> shown = ActiveLevelTargetControllers;
  // Erases from a copy, so a hidden goal still counts in CheckTargetCompletion.
  std::erase_if(shown, [](const Target& goal) { return !goal->Object()->IsActiveSelf(); });
  return shown;
}

std::vector<std::string> LevelTargetManager::DescribeTargets() const {
  std::vector<std::string> texts;
  for (const Target& goal : ShownTargets()) {
    // A completed goal is reported as 0, whatever its amount still holds.
    texts.push_back(fmt::format("{0}_{1}", goal->FullTargetType(), goal->isTargetCompleted ? 0 : goal->amount));
  }
  return texts;
}
