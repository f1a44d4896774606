/*
 * Answers what lies at a point, building a new TouchMap for each lookup; screen positions first go
 * through the main camera into world ones.
 */
#include "engine/ui/HitTest.h"

#include "engine/render/Camera.h"
#include "engine/ui/Handlers.h"
#include "engine/ui/TouchMap.h"

Node HitTest::At(Vec2 screen) { return TouchMap().At(Camera::Main().ScreenToWorld(screen)); }

Node HitTest::HandlerAt(Vec2 screen) { return Handlers::OfPressOn(At(screen)).Object(); }

std::vector<Node> HitTest::PointCast(Vec2 world) { return TouchMap().AllOutsideCanvasesAt(world); }
