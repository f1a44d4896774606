// What the loading screen shows.

#include "engine/ui/Label.h"
#include "game/foundation/loading/FadingCanvas.h"
#include "game/foundation/loading/FoodRainDisplay.h"
#include "game/foundation/loading/SceneTransitionManager.h"
#include "game/foundation/tween/ColorFunctions.h"
#include "game/foundation/util/Extension.h"
#include "game/level/data/LevelHolder.h"
#include "game/meta/event/GameEventManager.h"
#include "game/playerdata/text/LocalizedArguments.h"

// Paired with OnDisable, so that a disabled manager is not called when the language changes.
void SceneTransitionManager::OnEnable() {
  Localization::LocaleChanged().Add(Bind(this, &SceneTransitionManager::RefreshHatText));
}

void SceneTransitionManager::OnDisable() { Localization::LocaleChanged().Remove(this); }

// Looks the text up anew on each call, so it serves both the start and every change of language.
void SceneTransitionManager::RefreshHatText() {
  constexpr int kHatFoodCount = 3;
  UpdateHatText(Localization::Text(hatInfoDataString, LocalizedArguments{.count = kHatFoodCount}));
}

void SceneTransitionManager::UpdateHatText(const std::string& msg) { hatInfoText->SetText(msg); }

// Returns positions in the list, not the cards. Both ends of a range count: a card for levels 5 to
// 10 is offered at 5 and at 10 but not at 11, and ranges may overlap.
std::vector<int> SceneTransitionManager::GetAvailableDidYouKnowDisplayIndex() const {
  const int level = LevelHolder::Get().SelectedLevel;
  std::vector<int> indexes;
  for (int i = 0; i < std::ssize(didYouKnowDisplayList); ++i) {
    const auto [lowest, highest] = didYouKnowDisplayList[i]->levelRange;
    if (lowest <= level && level <= highest) indexes.push_back(i);
  }
  return indexes;
}

// Keeps the draw in a field so that the fade out finds the same card as the fade in. Calling it
// again in between would leave the first card showing.
int SceneTransitionManager::GetRandomDisplayIndex() {
  const auto indexes = GetAvailableDidYouKnowDisplayIndex();
  currentDidYouKnowDisplayIndex_ = indexes.empty() ? -1 : Extension::GetRandom(indexes);
  return currentDidYouKnowDisplayIndex_;
}

// Switches both rain objects each time, so exactly one is active whichever look came before.
// Everything that touches activeFoodRainDisplay_ relies on this having run once.
void SceneTransitionManager::ChooseLook() {
  const bool isValentines = Time::Now() <= GameEventManager::Instance->valentinesEventEndDate;
  backgroundSpriteRenderer->sprite = isValentines ? valentinesBackground : normalBackground;
  foodRainDisplay->Object()->SetActive(!isValentines);
  foodRainDisplayValentines->Object()->SetActive(isValentines);
  activeFoodRainDisplay_ = isValentines ? foodRainDisplayValentines : foodRainDisplay;
  activeFoodRainDisplay_->isValentinesRain = isValentines;
}

// Called with the old scene before covering and with the new one before uncovering, so the screen
// fits the scene it is seen over.
void SceneTransitionManager::ScaleFor(SceneNames scene) {
  const bool isGame = scene == SceneNames::GameScene;
  backgroundSpriteRenderer->Object()->localScale = Vec3(isGame ? gameSceneValue_ : otherSceneValue_);
  activeFoodRainDisplay_->Object()->localScale =
      Vec3(isGame ? foodRainScaleGameSceneValue : foodRainScaleOtherSceneValue);
}

// Clears every part first and then turns on only the background, the rain and the intro. The
// alphas are set back to 1 because an earlier fade may have left them at 0.
void SceneTransitionManager::ShowIntro() {
  ChooseLook();
  HideScreen();
  backgroundSpriteRenderer->color.a = 1;
  backgroundSpriteRenderer->SetEnabled(true);
  activeFoodRainDisplay_->Show(activeFoodRainDisplay_->FullAlpha());
  introDisplay->canvasGroup->alpha = 1;
  introDisplay->SetCanvas(true);
}

void SceneTransitionManager::FadeScreen(TransitionStates state, bool fadeIn) {
  FadeBackground(fadeIn);
  activeFoodRainDisplay_->Fade(fadeIn, fadeTime);
  // Load skips Cover when leaving the intro, so these states only ever fade out here. The return
  // keeps the dots, the logo and the tips out of it.
  if (state == TransitionStates::IntroToMain || state == TransitionStates::IntroToGame) {
    introDisplay->Fade(fadeIn, fadeTime);
    return;
  }
  loadingDotsCanvas->Fade(fadeIn, fadeTime);
  // The logo also stands in for a level that has no tip.
  if (state == TransitionStates::MainToGame && currentDidYouKnowDisplayIndex_ >= 0) {
    didYouKnowDisplayList[currentDidYouKnowDisplayIndex_]->Fade(fadeIn, fadeTime);
  } else {
    bigLogoCanvas->Fade(fadeIn, fadeTime);
  }
}

// A fade in starts from zero alpha, set before the renderer is enabled, so the background cannot
// flash up at full strength. A fade out leaves it enabled, and HideScreen turns it off afterwards.
void SceneTransitionManager::FadeBackground(bool fadeIn) {
  Drawable& background = *backgroundSpriteRenderer;
  if (fadeIn) {
    background.color.a = 0;
    background.SetEnabled(true);
  }
  colorFunctions->ColorTransition(backgroundSpriteRenderer, background.color.WithAlpha(fadeIn ? 1 : 0), 0, fadeTime);
}

void SceneTransitionManager::HideScreen() {
  backgroundSpriteRenderer->SetEnabled(false);
  activeFoodRainDisplay_->SetFoodSpriteActive(false);
  introDisplay->SetCanvas(false);
  bigLogoCanvas->SetCanvas(false);
  loadingDotsCanvas->SetCanvas(false);
  // All cards are cleared rather than the current one, whose index may be -1.
  for (const auto& tip : didYouKnowDisplayList) tip->SetCanvas(false);
}
