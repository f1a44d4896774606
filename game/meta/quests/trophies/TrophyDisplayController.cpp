/*
 * Fills one row from a quest: first the cup, emblem and title that it always shows, then the goal,
 * progress and reward of the next tier, if one is left.
 */
#include "game/meta/quests/trophies/TrophyDisplayController.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/foundation/catalogues/ColorManager.h"
#include "game/foundation/catalogues/SpriteManager.h"
#include "game/meta/quests/Quest.h"
#include "game/playerdata/text/LocalizedArguments.h"

void TrophyDisplayController::Prepare(const Quest& quest) const {
  cupImage->sprite = SpriteManager::Instance->GetTrophySprite(quest.state, quest.trophyShapeType);
  emblemImage->sprite = quest.GetIcon();
  trophyTitle->SetKey(quest.localizedString);
  nextTier->SetActive(!quest.IsCompleteAll());
  if (quest.IsCompleteAll()) {
    trophyTitle->Object()->anchoredPosition.y = cupImage->Object()->anchoredPosition.y;
    // After the last tier there is no next goal or reward, so the lookups below must not run.
    return;
  }
  goalText->SetKey(quest.GoalKey(), LocalizedArguments{.count = quest.CurrentNeededValue()});
  nextCupImage->color = ColorManager::Instance->GetNextTrophyIconColor(quest.state);
  fillImage->fillAmount = quest.Percentage();
  progressText->SetText(fmt::format("{} / {}", quest.currentValue, quest.CurrentNeededValue()));
  // The number of tiers reached is also the zero-based index of the next one: with one reached,
  // this reads rewards[1].
  rewardAmountText->SetNumber(quest.rewards[quest.TiersReached()].listReward.front().value);
}

void TrophyDisplayController::SetDisplay(bool isShown) const { Object()->SetActive(isShown); }
