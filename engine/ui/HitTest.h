#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

namespace HitTest {

// The object that a touch at this screen position would hit, or none.
Node At(Vec2 screen);
// The object whose handlers would hear a press at this screen position, or none.
Node HandlerAt(Vec2 screen);
// The objects outside all canvases whose touch area holds a world point, topmost first, whatever covers them.
std::vector<Node> PointCast(Vec2 world);

}  // namespace HitTest
