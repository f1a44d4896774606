#pragma once

#include "engine/render/RepaintPlan.h"

// Links a build of the sprite shader that takes only the branches of `inks` besides the atlas pages, in the current
// context; throws if OpenGL ES 3 refuses it.
unsigned LinkSpriteShader(RepaintPlan::Inks inks);
