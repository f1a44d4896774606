#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "scenes/kit/Buttons.h"

class CoinSendEffectDisplay;
class PagedView;

// The frame of the main menu. The header takes the top 180 of the design and the page bar the bottom 250.
Ref<PagedView> BuildPages(const Node& canvas);
void BuildPageBar(const Node& canvas, const Ref<PagedView>& pages);
// Answers the coin that others fly to.
Node BuildMenuHeader(const Node& root);
// Gives a page its wallpaper, and answers an object of the design's size in its middle.
Node PaperPage(const Node& page);
// Flies from `init`, or without one from the button of the level just won.
Ref<CoinSendEffectDisplay> BuildCoinFlight(const Node& headerCoin, const Node& init = {});

// Answers the object that stands still over the scrolling map, for the buttons along its sides.
Node BuildMapPage(const Node& page, const Ref<PagedView>& pages);
// One of those buttons: an icon on a card, which sets it off from the scenery.
kit::ButtonParts BuildSideButton(const Node& parent, Sprite icon, Vec2 position, Callback<> onClick);
void BuildQuestBar(const Node& parent, Vec2 position, const Node& headerCoin);
void BuildEventButton(const Node& parent, Vec2 position);
void BuildTrophiesPage(const Node& page);

// These go under the scene's root.
void BuildMinimap(const Node& root);
void BuildComingSoonPopup(const Node& root);
void BuildEventMap(const Node& root);
void BuildEventFinishPanel(const Node& root);
void BuildTrophyPopup(const Node& root);
void BuildLuckySpin(const Node& root);
