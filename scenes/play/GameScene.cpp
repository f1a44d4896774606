#include "scenes/AllScenes.h"

void BuildGameScene(Node /*root*/) {}
