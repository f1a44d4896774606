/*
 * Runs one scene change at a time as a routine. Transition takes a state, which RouteOf turns into
 * a pair of scenes, and keeps the handle of Load, which awaits Cover, the scene load and Arrive in
 * turn. Those steps share the look and the tip chosen while covering, so the screen that fades out
 * is the one that faded in. OnStart puts up the intro screen and the first music before any
 * transition.
 */
#include "game/foundation/loading/SceneTransitionManager.h"

#include "engine/scene/Scenes.h"
#include "game/foundation/audio/MusicManager.h"
#include "game/foundation/events/VaskEventManager.h"
#include "game/foundation/loading/FadingCanvas.h"
#include "game/foundation/loading/SceneHolder.h"
#include "game/level/flow/GameManager.h"
#include "game/playerdata/cloud/FirebaseDatabaseManager.h"
#include "game/playerdata/remote/RemoteManager.h"
#include "game/services/ads/AdManager.h"

namespace {

struct Route {
  SceneNames previous, target;
};

// Both ends of a transition come from its state alone, not from the active scene. The switch has
// no default label, so a value without a route falls through to the throw.
Route RouteOf(TransitionStates transitionState) {
  using enum SceneNames;
  switch (transitionState) {
    case TransitionStates::IntroToMain:
      return {Intro, MainMenu};
    case TransitionStates::IntroToGame:
      return {Intro, GameScene};
    case TransitionStates::MainToGame:
      return {MainMenu, GameScene};
    case TransitionStates::GameToMain:
      return {GameScene, MainMenu};
  }
  ThrowOutOfRange("transitionState", transitionState);
}

// Compares by name, so an enumerator must be spelled exactly like its scene. Load passes the same
// names to the scene loader.
bool IsActiveScene(SceneNames scene) { return Scenes::ActiveName() == SceneHolder::GetSceneName(scene); }

// The first check only decides whether to log: a record that is already there passes without a
// message.
Routine WaitForCloudRecord() {
  const auto isLoaded = [] { return FirebaseDatabaseManager::Instance->IsCompletedLoad; };
  if (!isLoaded()) Log::Info("SceneTransition Waiting... => FirebaseDatabaseManager.Instance.IsCompletedLoad");
  co_await Until(isLoaded);
}

}  // namespace

void SceneTransitionManager::OnCreate() {
  // A sign-in goes through the intro scene again, which has nothing to show but the first manager's screen.
  if (!KeepFirstInstance(Instance)) Instance->ShowIntro();
}

void SceneTransitionManager::OnStart() {
  constexpr float kIntroFadeOutsideIntro = 1;
  // Taken from the authored scale before ScaleFor overwrites it. Only x is read, and the game
  // scene gets half: an authored 3 gives 3 elsewhere and 1.5 in the game.
  otherSceneValue_ = backgroundSpriteRenderer->Object()->localScale.x;
  gameSceneValue_ = otherSceneValue_ / 2;
  ShowIntro();
  const bool isMenuMusic = IsActiveScene(SceneNames::Intro) || IsActiveScene(SceneNames::MainMenu);
  MusicManager::Instance->Play(isMenuMusic ? MusicType::MainMenu : MusicType::Game);
  if (!IsActiveScene(SceneNames::Intro)) introDisplay->Fade(false, kIntroFadeOutsideIntro);
  RefreshHatText();
}

// The route is worked out first, so an unknown state throws even while another transition runs.
// PreviousSceneName changes only for a request that is accepted.
void SceneTransitionManager::Transition(TransitionStates transitionState) {
  const Route route = RouteOf(transitionState);
  if (IsTransitioning()) return;
  SceneHolder::Get().PreviousSceneName = SceneHolder::GetSceneName(route.previous);
  loading_ = StartRoutine(Load(transitionState));
}

Routine SceneTransitionManager::Load(TransitionStates state) {
  const Route route = RouteOf(state);
  // The intro is its own cover.
  if (route.previous != SceneNames::Intro) co_await Cover(state);
  // Nobody leaves the intro without the cloud record. IntroMenu has already waited for it on the
  // way into level 1, but not on the way to the main menu, which waits here.
  if (IsActiveScene(SceneNames::Intro)) co_await WaitForCloudRecord();
  Scenes::Load(SceneHolder::GetSceneName(route.target));
  // Arrive looks for the new scene's objects, so it must not start while the load is still going
  // on.
  co_await Until([] { return !Scenes::IsLoading(); });
  co_await Arrive(state);
}

// The order matters: ChooseLook picks the food rain that ScaleFor and FadeScreen then use.
Routine SceneTransitionManager::Cover(TransitionStates state) {
  // The event's end date arrives from remote configuration, after the start.
  ChooseLook();
  ScaleFor(RouteOf(state).previous);
  // The state is tested first, so a tip is drawn only on the way from the menu into a level. The
  // draw also stores the index that FadeScreen reads, so it has to come before the fade.
  const bool showsTip = state == TransitionStates::MainToGame && GetRandomDisplayIndex() >= 0;
  FadeScreen(state, true);
  if (showsTip) co_await Seconds(tipReadingTime);
  if (state == TransitionStates::GameToMain) co_await Seconds(fakeWaitGameToMain);
  // The waits add up, with the fade itself last: a fadeTime of 1 and a tipReadingTime of 2 hold
  // back the load for 3 seconds.
  co_await Seconds(fadeTime);
}

Routine SceneTransitionManager::Arrive(TransitionStates state) {
  const SceneNames target = RouteOf(state).target;
  ScaleFor(target);
  if (target == SceneNames::GameScene) {
    // The instance is tested before its flag because the manager may not exist yet. The cover
    // stays up until the level has really started.
    co_await Until([] { return GameManager::Instance && GameManager::Instance->isGameStarted; });
    MusicManager::Instance->Play(MusicType::Game);
  } else if (state == TransitionStates::GameToMain) {
    // Coming from the intro needs no switch, since OnStart already plays the menu music there.
    MusicManager::Instance->Play(MusicType::MainMenu);
  }

  FadeScreen(state, false);
  co_await Seconds(fadeTime);
  // Fading only makes the parts transparent. The background must also be turned off, or it would
  // go on swallowing touches.
  HideScreen();

  if (target != SceneNames::MainMenu) co_return;
  // The ad needs both a return from a level and the remote switch; the first arrival from the
  // intro shows none.
  if (state == TransitionStates::GameToMain && RemoteManager::Instance->AdPlaces.mainMenu) {
    Ads::AdManager::Instance->InterstitialAd->Show();
  }
  VaskEventManager::TriggerEvent(events::kHeaderHeartAmount);
  VaskEventManager::TriggerEvent(events::kHeartPopupCounter);
}
