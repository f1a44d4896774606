/*
 * Builds the two parts of the win scene, the logo and the party with its ribbon and confetti, and
 * gives them to the GameManager. Their animators and particles are set to play on being enabled,
 * and both objects are then switched off, so switching one on starts its show. The GameManager is
 * looked up under the root and must exist before this runs.
 */
#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "game/level/flow/GameManager.h"
#include "scenes/play/PlayPieces.h"
#include "scenes/play/PlayScreens.h"

namespace {

// It shoots from a lower corner, up and inwards.
void AddConfettiCannon(const Node& party, float side) {
  // 90 points straight up. The left cannon (side -1) aims at 68 and spreads from 50 to 86, and the
  // right one aims at 112 and spreads from 94 to 130, so both lean inwards.
  const float aim = 90 + side * 22;
  party->AddChild("Confetti", {side * 520, -520})
      ->Add<ParticleSystem>("fx/confetti",
                            ParticleSystem::Settings{
                                .burst = 60,
                                .perSecond = 24,
                                .playOnEnable = true,
                                .life = {1.6f, 2.4f},
                                .direction = {aim - 18, aim + 18},
                                .speed = {1100, 2600},
                                .size = {26, 44},
                                .spin = {-400, 400},
                                .gravity = {0, -1100},
                                .drag = 0.7f,
                                .tints = {kit::kTomato, kit::kSaffron, kit::kLeaf, kit::kTurquoise, kWhite},
                            });
}

}  // namespace

// Over the board, which leaves the leftover customers and the score bar in view.
void BuildCelebration(const Node& root) {
  const Node stage =
      AddCanvas(root, "Celebration", sorting::kTutorial)->AddChild("Stage", play::FromTopLeft(540, 1560));
  const Node logo = stage->AddChild("Logo");
  kit::Rays(logo, {}, 1150);
  kit::Icon(logo, "brand/logo", {}, 800);
  play::AddEntrance(logo, "Enter", 0.5f, 1.15f)->SetEnabled(true);

  const Node party = stage->AddChild("Party");
  play::AddEntrance(kit::Ribbon(party, "Win_Cheer", {0, -340}, 820), "Enter", 0.4f, 1.2f)->SetEnabled(true);
  for (const float side : {-1.0f, 1.0f}) AddConfettiCannon(party, side);

  const auto game = root->GetInChildren<GameManager>();
  game->logoObject = logo;
  game->winAnimationParentObject = party;
  // Hidden only now that everything is in place. Until the game switches them on, neither entrance
  // nor confetti is seen.
  logo->SetActive(false);
  party->SetActive(false);
}
