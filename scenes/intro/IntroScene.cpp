/*
 * Fills the intro scene with the managers and screens that the rest of the game runs on.
 * BuildIntroScene puts some on objects of their own and leaves the player, service and shop groups
 * to builders from other headers. The event manager comes first and the intro menu last, after
 * everything else here exists.
 */
#include "engine/audio/AudioSource.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/audio/MusicManager.h"
#include "game/foundation/catalogues/ColorManager.h"
#include "game/foundation/catalogues/SpriteManager.h"
#include "game/foundation/events/VaskEventManager.h"
#include "game/foundation/loading/IntroMenu.h"
#include "game/foundation/vision/CVDFilter.h"
#include "game/meta/event/GameEventManager.h"
#include "game/meta/quests/QuestManager.h"
#include "scenes/AllScenes.h"
#include "scenes/player/PlayerScreens.h"
#include "scenes/services/ServiceManagers.h"
#include "scenes/shell/ShellScreens.h"
#include "scenes/shop/ShopScreens.h"

namespace {

void BuildAudio(const Node& root) {
  // Both effect sources share one object and one mixer group, and are handed to the manager
  // through its fields.
  const Node effects = root->AddChild("AudioManager");
  const auto audio = effects->Add<AudioManager>();
  audio->audioSource = effects->Add<AudioSource>(AudioManager::kMixerGroup);
  audio->SFXaudioSource = effects->Add<AudioSource>(AudioManager::kMixerGroup);

  const Node music = root->AddChild("MusicManager");
  // The music source is not handed over like those for effects. It sits on the manager's object,
  // and is already there when the manager is added.
  music->Add<AudioSource>(MusicManager::kMixerGroup)->loop = true;
  music->Add<MusicManager>();
}

}  // namespace

// Brings every manager that lasts the whole run, each on an object of its own. They are created, and then started, in
// this order, so each comes after those it needs.
void BuildIntroScene(Node root) {
  root->AddChild("VaskEventManager")->Add<VaskEventManager>();
  BuildPlayerDataManagers(root);
  BuildServiceManagers(root);
  root->AddChild("SpriteManager")->Add<SpriteManager>();
  root->AddChild("ColorManager")->Add<ColorManager>();
  BuildAudio(root);
  root->AddChild("QuestManager")->Add<QuestManager>();
  root->AddChild("GameEventManager")->Add<GameEventManager>();
  BuildShopManagers(root);

  // From here on come the colour filter and the screens that cover others, followed by the menu.
  root->AddChild("CVDFilter")->Add<CVDFilter>();
  BuildPurchaseBlocker(root);
  BuildLoadingScreen(root);
  root->AddChild("IntroMenu")->Add<IntroMenu>()->fakeWaitTime = 1;
}
