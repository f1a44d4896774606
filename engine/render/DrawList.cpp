/*
 * Flattens the scene into quads, back to front. Capture sends each root through Collect, which
 * hands an Inherited state down the tree, lets Inherit fold in each object's transform, canvas,
 * group and clip, and makes an Item for each live drawable. The items are sorted by key, then each
 * draws through a Painter that appends to the last batch, so a batch has to be open before Draw
 * runs.
 */
#include "engine/render/DrawList.h"

#include <tuple>

#include "engine/core/Runtime.h"
#include "engine/render/Canvas.h"
#include "engine/render/Font.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderFeature.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scenes.h"

namespace {

// What an object takes over from those above it.
struct Inherited {
  Affine toWorld;
  Rect clip;
  float alpha = 1, depth = 0;
  const Canvas* canvas = nullptr;
};

struct Item {
  // Masks first; then the sorting layer, the order after lifting, the object's own order, and nearness.
  std::tuple<bool, SortingLayer, int, int, float> key;
  DrawList::Stencil stencil;
  const Drawable* drawable;
  Inherited state;
};

DrawList::Stencil StencilOf(const Drawable& drawable) {
  if (typeid(drawable) == typeid(SpriteMask)) return DrawList::Stencil::Write;
  if (drawable.maskInteraction == MaskInteraction::InsideMask) return DrawList::Stencil::Inside;
  if (drawable.maskInteraction == MaskInteraction::OutsideMask) return DrawList::Stencil::Outside;
  return DrawList::Stencil::Ignore;
}

// Items under one canvas get equal depth and take its layer and order, so they tie unless lifted
// or masks, and the stable sort leaves them in tree order. Elsewhere depth is negated, which draws
// the farther first. A lift replaces the first order only; the second still ranks lifted items
// among themselves.
Item MakeItem(const Drawable& drawable, const Inherited& state) {
  const Canvas* canvas = state.canvas;
  const int order = canvas ? canvas->sortingOrder : drawable.sortingOrder;
  const RenderFeature* lift = RenderFeature::Of(drawable.Object()->layer);
  const DrawList::Stencil stencil = StencilOf(drawable);
  return {{stencil != DrawList::Stencil::Write, canvas ? canvas->sortingLayer : drawable.sortingLayer,
           lift ? lift->sortingOrder : order, order, canvas ? 0 : -state.depth},
          stencil,
          &drawable,
          state};
}

// Applies the object's canvas, group and clip. Answers whether anything under it can still be seen.
bool Inherit(const SceneObject& object, Inherited& state) {
  // Comes before the components, because a RectClip is measured with this object's own transform
  // included.
  state.toWorld = state.toWorld * object.ToParent();
  state.depth += object.localDepth;
  for (const auto& owned : object.Components()) {
    const Component& component = *owned;
    const std::type_info& type = typeid(component);  // far cheaper than a dynamic_cast, and these classes are final
    if (&type == &typeid(Canvas)) {
      // A disabled canvas ends the walk here, while a disabled group or clip is merely passed
      // over.
      if (!component.IsEnabled()) return false;
      state.canvas = static_cast<const Canvas*>(&component);
    } else if (&type == &typeid(CanvasGroup) && component.IsEnabled()) {
      state.alpha *= static_cast<const CanvasGroup&>(component).alpha;
    } else if (&type == &typeid(RectClip) && component.IsEnabled()) {
      const Rect clip = state.toWorld.Bounds(object.LocalRect());
      if (!clip.Overlaps(state.clip)) return false;
      state.clip = state.clip.Intersection(clip);
    }
  }
  return state.alpha > 0;
}

// `state` is a copy, so nothing one child changes reaches its siblings. An object's own drawables
// are added before its children's and lie under them when the keys tie.
void Collect(const SceneObject& object, Inherited state, std::vector<Item>& items) {
  if (!object.IsActiveSelf() || !Inherit(object, state)) return;
  for (const auto& component : object.Components()) {
    if (!component->IsLive()) continue;
    if (const Drawable* drawable = component->AsDrawable()) items.push_back(MakeItem(*drawable, state));
  }
  for (size_t i = 0; i < object.ChildCount(); ++i) Collect(*object.Child(i), state, items);
}

}  // namespace

void DrawList::Capture() {
  const Camera& camera = Camera::Main();
  view = camera.VisibleWorld();
  colorMatrix = camera.postProcessing ? camera.colorMatrix : kIdentityColors;
  vertices.clear();
  batches.clear();

  std::vector<Item> items;
  for (const Node& root : Scenes::Roots()) Collect(*root, {.clip = view}, items);
  // These point into `items`, which must not grow from here on.
  std::vector<const Item*> sorted(items.size());
  std::ranges::transform(items, sorted.begin(), [](const Item& item) { return &item; });
  std::ranges::stable_sort(sorted, {}, &Item::key);

  for (const Item* item : sorted) {
    // Dropping a batch that got no quads lets its neighbours join: Ignore, an empty Inside, then
    // Ignore again end up as one batch.
    if (!batches.empty() && batches.back().quadCount == 0) batches.pop_back();
    if (batches.empty() || batches.back().stencil != item->stencil) {
      batches.push_back({item->stencil, static_cast<uint32_t>(vertices.size() / 4)});
    }
    Painter painter{this, item->state.toWorld, item->state.clip, item->state.alpha};
    Guarded([&] { item->drawable->Draw(painter); });
  }
  // Read after the drawing, since shaping a glyph during Draw can start the atlas over.
  glyphAtlas = PerRun<Font>().Generation();
}
