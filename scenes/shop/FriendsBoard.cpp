/*
 * Builds a sideways-scrolling ranking of friends with all of its places made up front. Each place
 * carries two looks, one for the player and one for a friend, on the same spot, and starts
 * inactive. The manager on the well receives the places, the scroll view and the list's size
 * filter.
 */
#include "game/foundation/effects/RefreshContentSizeFilter.h"
#include "game/meta/profile/FacebookLeaderboardDisplayController.h"
#include "game/meta/profile/FacebookLeaderboardDisplayManager.h"
#include "scenes/kit/Kit.h"
#include "scenes/shop/ShopScreens.h"

namespace {

// The number of places built, and so the most entries that the manager is given room for.
constexpr int kPlaces = 10;

Ref<FacebookLeaderboardDisplayController> AddPlace(const Node& list) {
  constexpr Vec2 kSize{190, 228}, kFace{0, 32};
  const Node node = list->AddChild("Place", {}, kSize);
  const auto place = node->Add<FacebookLeaderboardDisplayController>();
  place->playerBackground = kit::Picture(node, "ui/tab_active", {0, 2}, kSize - Vec2(0, 4));
  // Both backgrounds, and both frames below, overlap, so only one of each pair can be seen
  // properly at a time.
  place->friendBackground = kit::Picture(node, "ui/card", {}, kSize);
  place->playerFrame = kit::Icon(node, "ui/round_red", kFace, 140);
  place->friendFrame = kit::Icon(node, "ui/round_wood", kFace, 140);
  place->profilePicture = kit::Icon(node, "ui/icon_avatar", kFace + Vec2(0, 4), 112);
  place->playerStar = kit::Icon(node, "ui/star", {64, 82}, 66);
  place->scoreOrder = kit::CountBadge(node, {-62, 82}, 66);
  place->username = kit::Label(node, kit::kHeading.Sized(34), {0, -62}, {160, 46});
  // A place stays hidden until something activates it, so unfilled ones do not show blank faces.
  node->SetActive(false);
  return place;
}

}  // namespace

Node BuildFriendsBoard(const Node& parent, Vec2 position, Vec2 size) {
  const Node well = kit::Inset(parent, position, size);
  kit::Text(well, "Friends_Title", kit::kHeading.Sized(46), {0, 128});
  const auto board = well->Add<FacebookLeaderboardDisplayManager>();
  const auto [list, view] = kit::ScrollRow(well, {0, -35}, {size.x - 16, 260}, 14);
  board->scrollRect = view;
  board->refreshContentSizeFilter = list->Add<RefreshContentSizeFilter>();
  for (int i = 0; i < kPlaces; ++i) board->FacebookLeaderboardDisplayControllerList.push_back(AddPlace(list));
  return well;
}
