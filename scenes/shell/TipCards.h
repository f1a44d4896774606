#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/storage/Content.h"

class Label;

// Fills a canvas with one entry of content/tables/tips.json: a small board that shows the rule, its name and its text.
// Answers the label of the text.
Ref<Label> BuildTipCard(const Node& canvas, const DataNode& tip);
