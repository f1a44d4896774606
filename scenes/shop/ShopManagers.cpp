#include "game/meta/tipbox/TipBoxManager.h"
#include "scenes/shop/ShopScreens.h"

void BuildShopManagers(const Node& root) { root->AddChild("TipBoxManager")->Add<TipBoxManager>(); }
