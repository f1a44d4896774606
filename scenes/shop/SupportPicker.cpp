/*
 * Builds a picker with two support slots, Joker and Bomb, side by side in one well. Each slot is a
 * card whose controller is handed the pictures and the count that tell its states apart, and which
 * answers the card's tap. The manager on the picker holds both controllers, along with the label
 * and text key for a locked support. The well has to exist before the slots, which hang their
 * cards in it.
 */
#include "game/foundation/catalogues/SpriteManager.h"
#include "game/meta/helpers/SupportSelectController.h"
#include "game/meta/helpers/SupportSelectManager.h"
#include "scenes/kit/Kit.h"
#include "scenes/shop/ShopScreens.h"

namespace {

Ref<SupportSelectController> AddSlot(const Node& well, SupportType type, float x) {
  constexpr Vec2 kSize{190, 190}, kCorner{76, -62};
  const Node card = kit::Card(well, {x, 2}, kSize);
  card->name = "Support " + EnumName(type);
  const auto slot = card->Add<SupportSelectController>();
  slot->supportType = type;
  slot->selectedImage = kit::Picture(card, "shop/card_green", {}, kSize);
  // The check is a child of the selected image, so it shows and hides with it.
  kit::Icon(slot->selectedImage->Object(), "ui/icon_check", kCorner + Vec2(8, -4), 92);
  kit::Icon(card, SpriteManager::Instance->GetSpriteFromData().GetSupportGeneralSprite(type), {0, 10}, 130);
  slot->plusImage = kit::Icon(card, "ui/badge_plus", kCorner, 78);
  // The count and its disc are one object, so that they come and go together.
  slot->amountText = kit::Icon(card, "ui/badge", kCorner, 78)->Object()->Add<Label>(kit::kCaption.Sized(40).text);
  // The lock, the plus and the count share one corner, so the controller is given each of them
  // separately to switch.
  slot->lockImage = kit::Picture(card, "ui/rounded", {0, 3}, kSize - Vec2(8, 14), kit::kBrown.WithAlpha(0.55f));
  kit::Icon(slot->lockImage->Object(), "ui/icon_lock", kCorner, 88);
  kit::MakeButton(card, Bind(slot, &SupportSelectController::OnClick_Support));
  return slot;
}

}  // namespace

Node BuildSupportPicker(const Node& parent, Vec2 position) {
  const Node picker = parent->AddChild("SupportPicker", position, {740, 340});
  const auto manager = picker->Add<SupportSelectManager>();
  kit::Text(picker, "Support_Pick", kit::kHeading.Sized(44), {0, 142}, {700, 56});
  const Node well = kit::Inset(picker, {0, -8}, {740, 230});
  // With cards 190 wide, centres at -130 and 130 leave a gap of 70 between them, from -35 to 35.
  manager->supportSelectControllerList = {AddSlot(well, SupportType::Joker, -130),
                                          AddSlot(well, SupportType::Bomb, 130)};
  manager->supportLockDataString = "Support_Locked";
  manager->supportLockText = kit::Label(picker, kit::kHeading.Sized(36).Colored(kit::kTomato), {0, -148}, {700, 46});
  // The label starts hidden, while the manager keeps its reference for showing it later.
  manager->supportLockText->Object()->SetActive(false);
  return picker;
}
