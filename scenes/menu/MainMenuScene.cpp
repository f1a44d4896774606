#include "scenes/AllScenes.h"

void BuildMainMenuScene(Node /*root*/) {}
