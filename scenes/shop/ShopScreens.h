#pragma once

#include "engine/scene/SceneObject.h"
#include "game/data/GoodsTypes.h"

class HelperBuyController;

// These go under a scene's root.

// The intro's: the tip box manager and the offers.
void BuildShopManagers(const Node& root);
// For both the main menu and the game scene: the support store, the helper confirmation, the in-game store, the
// purchase-complete panel, and the managers that every store of the scene shares.
void BuildShopPopups(const Node& root);
// The main menu's.
void BuildOfferPopup(const Node& root);
// The game scene's: the tip box and its upgrades.
void BuildTipBoxPopups(const Node& root);

// These fill a page of the main menu, an object of the design's size. They draw no backdrop, and leave the top 250 and
// the bottom 260 to the header and the page bar.
void BuildStorePage(const Node& page);
void BuildProfilePage(const Node& page);

// Pieces for other screens, each placed by its centre.

// The support slots with their caption and lock message, 740 by 340. A scene holds one.
Node BuildSupportPicker(const Node& parent, Vec2 position);
// The friends' ranking, which scrolls sideways. It needs a height of 360.
Node BuildFriendsBoard(const Node& parent, Vec2 position, Vec2 size);
// Sells one power-up or support for coins or an ad. Put the rows in a kit::Column.
inline constexpr Vec2 kHelperRowSize{760, 320};
Ref<HelperBuyController> BuildHelperRow(const Node& parent, ConsumeType kind);
