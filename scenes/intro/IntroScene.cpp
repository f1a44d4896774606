#include "scenes/AllScenes.h"

void BuildIntroScene(Node /*root*/) {}
